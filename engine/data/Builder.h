#pragma once
// Internal to engine/data: builds node trees from template and scene JSON, fills component fields
// through a FieldVisitor that reads JSON, and resolves references and persistent calls once the
// whole tree exists. In checking mode it also reports unknown fields and members, asset names
// missing from their catalogues and animation names missing from their skeleton.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/DataFault.h"
#include "engine/data/PathResolver.h"
#include "engine/data/Templates.h"

namespace engine::data_detail {

// The methods a component's Fields declare with v.Method (cached per class).
using engine::MethodsOf;

// A nested template for building: loaded and checked; null with a message when unknown, faulty
// or part of an include cycle.
const Template* NestedTemplate(const std::string& name, std::string& error);

// Kept per template (Template::_buildCache): the JSON member every Take of a component entry
// found, in visit order, so later builds replay them without look-ups; and parsed reference paths.
struct BuildCache {
    struct Lookup {
        const char* name;
        const nlohmann::json* scope;
        const nlohmann::json* value;
    };
    std::unordered_map<const nlohmann::json*, std::vector<Lookup>> lookups;
    std::unordered_map<const std::string*, ParsedPath> paths;
};

class Builder {
public:
    explicit Builder(bool check) : _check(check) {}

    // Builds the template's tree detached (no lifecycle runs).
    std::unique_ptr<Node> BuildTemplate(const Template& tpl);
    // Builds a scene file's root objects into the (inactive) scene.
    void BuildScene(const Template& tpl, Scene& scene);
    // Resolves references and persistent calls; call once after building.
    void Finish();
    // The whole-template checks (Component::CheckWiring) of every component under root; call
    // after Finish, in checking builds only.
    void CheckWiring(const Template& tpl, Node& root);

    const std::vector<DataFault>& Faults() const { return _faults; }
    // Faults inside nested templates are left to those templates' own loads; this still counts them.
    bool Failed() const { return !_faults.empty() || _quietFaults > 0; }

private:
    friend class ReadVisitor;

    struct Context {
        const Template* tpl = nullptr;
        Node* root = nullptr;  // "@/" for references written in this template
        bool quiet = false;    // inside a nested template
    };

    struct PendingRef {
        ObjectId* id;
        RefSlot slot;
        const std::string* text;  // in the template's JSON, which outlives the build
        Node* holder;
        Context ctx;
        const char* component;
        std::string field;
    };
    // A reference declared with RequiredField: must be set once the build is finished.
    struct RequiredRef {
        ObjectId* id;
        Node* holder;
        Context ctx;
        const char* component;
        std::string field;
    };
    struct PendingCall {
        EventListBase* list;
        std::size_t index;
        const std::string* target;
        const nlohmann::json* arg;  // null when absent
        Node* holder;
        Context ctx;
        const char* component;
        std::string field;
    };
    // Skeleton, animation and skin names seen on the node being built.
    struct NamedValue {
        Component* component;
        int record;  // 0 = the component's own fields
        AssetKind kind;
        std::string value;
        std::string field;
    };

    Node* BuildNode(const nlohmann::json& j, Node* parent, Context ctx, std::unique_ptr<Node>* rootOut);
    Node* BuildInstance(const nlohmann::json& j, Node* parent, const Context& ctx,
                        std::unique_ptr<Node>* rootOut);
    void ApplyNodeValues(const nlohmann::json& j, Node& node, const Context& ctx, bool instance);
    void ApplyRect(const nlohmann::json& j, Node& node, const Context& ctx);
    void BuildComponents(const nlohmann::json& list, Node& node, const Context& ctx);
    void CheckNames(Node& node, const Context& ctx);
    void ResolveCall(PendingCall& call);

    static BuildCache& CacheOf(const Template& tpl);
    // A reference path parsed once per template; null with a message when it does not parse.
    const ParsedPath* Parsed(const Context& ctx, const std::string& text, std::string& error);

    void Fault(const Context& ctx, const Node* node, const char* component, const std::string& field,
               std::string message);

    bool _check;
    std::vector<DataFault> _faults;
    int _quietFaults = 0;
    int _nextRecord = 0;
    std::vector<PendingRef> _refs;
    std::vector<RequiredRef> _required;
    std::vector<PendingCall> _calls;
    std::vector<NamedValue> _names;
};

}  // namespace engine::data_detail

namespace engine::data_detail {
// Whether faults found while loading a template or scene are written to the log (the validator
// prints them itself and turns this off while it runs).
void SetFaultLogging(bool on);
}  // namespace engine::data_detail
