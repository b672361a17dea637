#pragma once
// Checks that need a template's whole built tree, with its references resolved: what no single
// field can tell, such as whether the animations a level's steps play exist on the skeleton the
// level drives. The module that knows the components registers a check (a static registrar in
// one of its sources, as components register their types); the checking load (Templates) runs
// every registered check on each template and scene it builds, before any lifecycle runs, and a
// fault a check reports makes the template faulty exactly as a field fault does (--validate
// prints it, the game refuses the template). A tree a check has nothing to say about passes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/DataFault.h"

namespace engine {

// Where a check reports: faults are placed by the node they concern, below the built root.
class BuiltTreeFaults {
public:
    BuiltTreeFaults(const Node& root, std::string file) : _root(root), _file(std::move(file)) {}

    const Node& Root() const { return _root; }
    // A fault of `component` (its registered type name) on `at`, a node of the tree; `field` names
    // the field or declaration concerned ("" for the component as a whole).
    void Add(const Node& at, const std::string& component, const std::string& field,
             const std::string& message);
    const std::vector<DataFault>& Faults() const { return _faults; }

private:
    const Node& _root;
    std::string _file;
    std::vector<DataFault> _faults;
};

class BuiltTreeChecks {
public:
    using Check = std::function<void(const Node& root, BuiltTreeFaults& faults)>;

    // Adds a check under a name (registering a name again replaces its check).
    static void Register(const std::string& name, Check check);
    // Runs every registered check on a built tree, in the order of their names.
    static void Run(const Node& root, BuiltTreeFaults& faults);
};

// Registers a check at start-up: ENGINE_REGISTER_BUILT_CHECK(LevelSteps, &CheckLevelSteps) in a
// source of the module that owns the components.
struct BuiltTreeCheckRegistrar {
    BuiltTreeCheckRegistrar(const char* name, BuiltTreeChecks::Check check) {
        BuiltTreeChecks::Register(name, std::move(check));
    }
};

#define ENGINE_REGISTER_BUILT_CHECK(Name, Function) \
    static ::engine::BuiltTreeCheckRegistrar _builtTreeCheck_##Name(#Name, Function);

}  // namespace engine
