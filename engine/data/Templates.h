#pragma once
// Templates and scenes from JSON (ARCHITECTURE.md §4).
//
// A template is assets/templates/**/<Name>.json; its name is the path below templates/ without
// ".json" ("levels/UFO"); the bare file stem ("UFO") is accepted too when only one file has it.
// A scene is assets/scenes/<Name>.json. Node format:
//
//   { "name": "Crowbar", "active": true, "layer": "UI",
//     "rect": { "anchorMin": [0.5,0.5], "anchorMax": [0.5,0.5], "pivot": [0.5,0.5],
//               "pos": [320,-200], "size": [180,90], "scale": [1,1,1], "rot": [0,0,0] },
//     "components": [ { "type": "Image", "enabled": true, "sprite": "ufo/crowbar" }, ... ],
//     "children": [ ... ] }
//
// - "rect" configures the node's implicit RectTransform ("size" is the size delta, "pos" the
//   anchored position, "rot" Euler degrees [x, y, z] or a single z angle, "scale" [x, y(, z)]).
// - Components are created in order by registered type name; "type" and "enabled" are the
//   entry's own members, every other member is a field from the class's Fields declaration.
// - A node may be another template: { "template": "ui/Button", "name": "Ok", "active": false,
//   "rect": {...}, "layer": "UI" } builds that template there (references inside it are relative to
//   its own root) with the given node values replacing the template root's.
// - A scene file is { "name": "Game", "children": [ root objects ] }; "@/" is the scene root.
//
// Field values: bool, int, float, string, enum by name or number, Vector2/3 and Color (see
// engine/assets/JsonValues.h), asset names checked against their catalogue (and templates against
// the template index), references by path (engine/data/PathResolver.h), lists as arrays, nested
// records as objects, event lists as arrays of persistent calls
//   { "target": "@/Steps/Step1", "method": "OnCrowbarCompleted", "arg": 3 }
// whose method must be declared with v.Method in the Fields of a component on the target node
// ("@path#Type" picks the component when several declare it).
//
// Animation (and skin) names are checked against the skeleton named by a skeleton field of the
// same record or component; else by a skeleton field of another component on the same node; else
// the name must exist in at least one skeleton of the catalogue.
//
// Loading a template parses it once, builds it once detached to check everything, and caches the
// result with its faults. The loaded asset folder's scene and template files are parsed ahead on
// a worker (scenes first), so a first load mostly only builds; a file is read when the worker gets
// to it or when it is first loaded, whichever is first, and read again after ClearCache. A faulty template is
// never instantiated: Instantiate logs every fault again and returns null.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFault.h"

namespace engine {

namespace data_detail {
class Builder;
}

class Template {
public:
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    bool IsScene() const { return _scene; }
    const nlohmann::json& Json() const { return _json; }
    const std::vector<DataFault>& Faults() const { return _faults; }
    bool Ok() const { return _faults.empty(); }

private:
    friend class Templates;
    friend class data_detail::Builder;
    std::string _name;
    std::string _file;
    bool _scene = false;
    nlohmann::json _json;
    std::vector<DataFault> _faults;
    // What building learnt about this JSON (field look-ups, parsed paths), kept for the next build.
    mutable std::shared_ptr<void> _buildCache;
};

class Templates {
public:
    // The loaded (cached) template, loading and checking it on first use. Null when no template
    // has that name (a faulty template is returned with its faults).
    static const Template* Find(const std::string& name);
    // The full template name for a name or a unique file stem; "" with a message when unknown or
    // ambiguous.
    static std::string ResolveName(const std::string& name, std::string* error = nullptr);
    static bool Exists(const std::string& name) { return !ResolveName(name).empty(); }
    // Every template name (files and registered ones), sorted.
    static std::vector<std::string> Names();

    // Builds the template's tree detached, fills fields, resolves references, then attaches it as
    // the parent's last child so the lifecycle runs (Awake/OnEnable of active components before
    // this returns). Parent null: a root object of the active scene. Null when the template is
    // unknown or faulty (logged).
    static Node* Instantiate(const std::string& name, Node* parent);
    static Node* Instantiate(const Template& tpl, Node* parent);
    // The built tree, detached: no lifecycle ran (tools, the dump). Null when faulty.
    static std::unique_ptr<Node> BuildDetached(const Template& tpl);

    // Scenes.
    static const Template* FindScene(const std::string& name);
    static std::vector<std::string> SceneNames();
    // A scene built inactive (the world swaps it in); null when unknown or faulty (logged).
    static std::unique_ptr<Scene> BuildScene(const std::string& name);

    // In-memory templates and scenes (tests, tools); they take precedence over files of the same
    // name. `file` is the label used in messages.
    static void Register(const std::string& name, const std::string& jsonText, const std::string& file = "");
    static void RegisterScene(const std::string& name, const std::string& jsonText,
                              const std::string& file = "");
    static void ClearRegistered();
    // Forgets parsed templates and the file index (they reload on next use). Also happens by itself
    // when the asset catalogues are reloaded.
    static void ClearCache();

private:
    // Reads, parses and checks a template or scene by full name; cached.
    static const Template* Load(const std::string& fullName, bool scene);
};

}  // namespace engine
