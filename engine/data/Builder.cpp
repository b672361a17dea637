/*
 * Turns the JSON of templates and scenes into trees of nodes with components, and gathers problems
 * in the data as faults instead of stopping. BuildNode walks the JSON depth first and hands node
 * values, components and template instances to separate steps; ReadVisitor fills a component as
 * its Fields method names each field. References and event calls may point at nodes that are not
 * built yet, so they are queued with pointers into the JSON and the components. Finish resolves
 * them once the tree stands, and both must stay in place until then. Context carries the template,
 * its root and whether faults are listed or just counted.
 */
#include "engine/data/Builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonValues.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/PathResolver.h"

using nlohmann::json;

namespace engine::data_detail {

namespace {

// Direct access to JSON objects, arrays and strings (cheaper than the generic iterators).
const json* Member(const json& j, std::string_view key) {
    // A value that is not an object gives null, like a missing key, so callers can ask without
    // testing the kind first. The result points into j and is not a copy.
    if (!j.is_object()) return nullptr;
    const auto& o = j.get_ref<const json::object_t&>();
    auto it = o.find(key);
    return it == o.end() ? nullptr : &it->second;
}
// Callers must know that j is an object: get_ref throws for another kind.
const json::object_t& Members(const json& j) {
    return j.get_ref<const json::object_t&>();
}
// Callers test is_string() first, since get_ref throws otherwise. The result refers into the JSON
// itself, which is why Reference and Events can keep its address for Finish.
const std::string& Str(const json& j) {
    return j.get_ref<const std::string&>();
}

// With max 2, the names a, b, c give "a, b, ...", while exactly max names get no dots. An empty
// list gives an empty string, so callers that print "none" test for it themselves.
std::string Join(const std::vector<std::string>& names, std::size_t max = 40) {
    std::string s;
    for (std::size_t i = 0; i < names.size() && i < max; ++i) s += (i ? ", " : "") + names[i];
    if (names.size() > max) s += ", ...";
    return s;
}

const char* KindWord(AssetKind k) {
    switch (k) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Skeleton:
            return "skeleton";
        case AssetKind::Template:
            return "template";
        case AssetKind::Animation:
            return "animation";
        case AssetKind::Skin:
            return "skin";
        // Kinds without a word of their own read as "string".
        default:
            return "string";
    }
}

std::string ArgKindWord(CallArgKind k) {
    switch (k) {
        case CallArgKind::None:
            return "no argument";
        case CallArgKind::Int:
            return "an int";
        case CallArgKind::Float:
            return "a float";
        case CallArgKind::String:
            return "a string";
        case CallArgKind::Bool:
            return "a bool";
    }
    return "?";
}

// Names registered under the same last dotted part ("Crowbar" -> "MorviTransform.UFO.Crowbar").
std::string Suggest(const std::string& type) {
    // A name without a dot counts whole. Both sides are cut to their last part, so a right class
    // name under a wrong prefix still finds the registered one.
    auto last = [](const std::string& s) {
        auto dot = s.rfind('.');
        return dot == std::string::npos ? s : s.substr(dot + 1);
    };
    std::vector<std::string> hits;
    for (const std::string& n : TypeRegistry::Get().Names())
        if (last(n) == last(type)) hits.push_back(n);
    return hits.empty() ? "" : " (did you mean " + Join(hits, 5) + "?)";
}

}  // namespace

// ---- reading fields ---------------------------------------------------------------------------

constexpr double kFieldNumberLimit = 1.0e6;

// Fills one component from its JSON entry: Fields names a field, Take finds the member, and the
// method for that kind checks and stores the value. A missing member leaves what the component
// already holds, so its defaults survive. _scopes is the stack of objects and list elements being
// read, and both the lookups and the paths in faults work from it.
class ReadVisitor final : public FieldVisitor {
public:
    ReadVisitor(Builder& b, const Builder::Context& ctx, Node& holder, Component& comp, const json& obj)
        : _b(b), _ctx(ctx), _holder(holder), _comp(comp), _type(comp.TypeName()) {
        // Scope 0 is the component entry itself. It has no parent and adds nothing to a path, and
        // its record number 0 stands for the component's own level.
        _scopes.push_back({&obj, nullptr, 0, "", false, {}, 0});
        if (ctx.tpl) {
            // Lookups are remembered per component entry under its address, so the template's JSON
            // must not move while the cache is in use. The first visit finds an empty trace and
            // records; later builds of the same entry replay it and skip the searches by key.
            _trace = &Builder::CacheOf(*ctx.tpl).lookups[&obj];
            _replay = !_trace->empty();
        }
    }
    ~ReadVisitor() override {
        // A visit that strayed from the recorded one (Fields that depend on values) records anew.
        if (_trace && _strayed) _trace->clear();
    }

    // Unknown members of the component entry (after Fields ran).
    void CheckUnknown(const char* const* reserved) {
        // Any sooner, the declared names would be incomplete and good members would be reported.
        // reserved ends with a null pointer and holds the names that BuildComponents reads itself.
        for (const auto& [key, value] : Members(*_scopes.front().obj)) {
            bool skip = false;
            for (const char* const* r = reserved; *r; ++r)
                if (key == *r) skip = true;
            if (!skip) ReportUnknown(0, key);
        }
    }

    void Bool(const char* name, bool& v) override {
        if (const json* j = Take(name)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                WrongKind("a bool (true or false)", *j);
        }
    }
    void Int(const char* name, int& v) override {
        if (const json* j = Take(name)) {
            // Unsigned values are compared in 64 bits before narrowing, so 3000000000 is refused
            // and not wrapped. A float passes if it is whole: 3.0 reads as 3, 2.5 is a wrong kind.
            // The bound 2.1e9 lies below the int maximum of 2147483647, so that cast cannot
            // overflow.
            if (j->is_number_unsigned()) {
                if (j->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    v = static_cast<int>(j->get<std::uint64_t>());
                else
                    WrongKind("an int", *j);
            } else if (j->is_number_integer() && j->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                       j->get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                v = j->get<int>();
            } else if (j->is_number_float() && std::isfinite(j->get<double>()) &&
                       j->get<double>() == std::floor(j->get<double>()) &&
                       std::fabs(j->get<double>()) < 2.1e9) {
                v = static_cast<int>(j->get<double>());
            } else {
                WrongKind("an int", *j);
                return;
            }
            // A number can fit an int and still be past the field limit: 2000000 is stored above,
            // then faulted here and replaced by 0.
            if (!Sane(*j)) v = 0;
        }
    }
    void Float(const char* name, float& v) override {
        if (const json* j = Take(name)) {
            // The limit is tested on the double, before narrowing to float. A number past it
            // leaves v as it was, where Int sets 0.
            if (!j->is_number())
                WrongKind("a number", *j);
            else if (Sane(*j))
                v = j->get<float>();
        }
    }
    void String(const char* name, std::string& v, AssetKind kind) override {
        const json* j = Take(name);
        if (!j) {
            // Take does not touch _name for a missing member, so Path() would still give an
            // earlier field; the path is put together from the innermost scope instead. A default
            // that is not empty satisfies a required field.
            if (_b._check && FieldRequired() && v.empty())
                FaultAt(Prefix(_scopes.size() - 1) + name, MissingRequired(name));
            return;
        }
        // An explicit null empties the string, while a missing member keeps the default.
        if (j->is_null()) {
            v.clear();
        } else if (j->is_string()) {
            v = Str(*j);
        } else {
            // The temporary string lives until the WrongKind call is over, so passing its c_str()
            // is fine; storing that pointer would not be.
            WrongKind(
                kind == AssetKind::None ? "a string" : (std::string("a ") + KindWord(kind) + " name").c_str(),
                *j);
            return;
        }
        if (_b._check && FieldRequired() && v.empty()) Fault(MissingRequired(name));
        // Without _check the text is stored and asset names are not looked up. An empty name is
        // not looked up in either case.
        if (!_b._check || v.empty()) return;
        switch (kind) {
            case AssetKind::Sprite:
                if (!Assets::Sprite(v)) Fault("unknown sprite '" + v + "' (not in sprites.json)");
                break;
            case AssetKind::Sound:
                if (!Assets::Sound(v)) Fault("unknown sound '" + v + "' (not in sounds.json)");
                break;
            case AssetKind::Skeleton:
                if (!Assets::Skeleton(v)) Fault("unknown skeleton '" + v + "' (no skeletons/" + v + ".json)");
                // Queued even if the skeleton is unknown: CheckNames then still ties animation and
                // skin names to it and does not search all the other skeletons for them.
                _b._names.push_back({&_comp, _scopes.back().record, kind, v, Path()});
                break;
            case AssetKind::Template: {
                std::string err;
                if (Templates::ResolveName(v, &err).empty()) Fault("unknown template: " + err);
                break;
            }
            case AssetKind::Animation:
            case AssetKind::Skin:
                // The skeleton that decides whether this name exists may be a later field or sit
                // in another component of the node, so the test waits for CheckNames.
                _b._names.push_back({&_comp, _scopes.back().record, kind, v, Path()});
                break;
            default:
                break;
        }
    }
    void Vec2(const char* name, Vector2& v) override {
        if (const json* j = Take(name))
            if (!json_values::ReadVec2(*j, v)) WrongKind("a Vector2 [x, y]", *j);
    }
    void Vec3(const char* name, Vector3& v) override {
        if (const json* j = Take(name))
            if (!json_values::ReadVec3(*j, v)) WrongKind("a Vector3 [x, y, z]", *j);
    }
    void ColorValue(const char* name, Color& v) override {
        if (const json* j = Take(name))
            if (!json_values::ReadColor(*j, v))
                WrongKind("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", *j);
    }
    void Enum(const char* name, int& v, const EnumDesc& desc) override {
        const json* j = Take(name);
        if (!j) return;
        // Built only when a fault needs it, as text such as "Left=0, Right=1".
        auto values = [&] {
            std::vector<std::string> n;
            for (auto& [k, x] : desc.values) n.push_back(k + "=" + std::to_string(x));
            return Join(n);
        };
        if (j->is_string()) {
            int x;
            if (desc.Find(j->get<std::string>(), x))
                v = x;
            else
                Fault("bad enum value '" + j->get<std::string>() + "' for " + desc.typeName +
                      " (values: " + values() + ")");
        } else if (j->is_number_integer()) {
            int x = j->get<int>();
            // A number must belong to a named value of the enum; one that has no name is a fault
            // and v keeps its value.
            if (desc.NameOf(x))
                v = x;
            else
                Fault("bad enum value " + j->dump() + " for " + desc.typeName + " (values: " + values() +
                      ")");
        } else {
            WrongKind((std::string("a ") + desc.typeName + " name or number").c_str(), *j);
        }
    }
    void Reference(const char* name, RefSlot& ref) override {
        // A required slot is queued before the early returns below, so a missing, null or
        // malformed reference is caught as well.
        const json* j = Take(name);
        // Checked once every reference is resolved (an instance may set it after its template).
        if (_b._check && FieldRequired())
            _b._required.push_back({ref.id, &_holder, _ctx, _type, Prefix(_scopes.size() - 1) + name});
        if (!j) return;
        // Null and "" both clear the slot. Zero is the id that Finish takes for "no reference".
        if (j->is_null() || (j->is_string() && Str(*j).empty())) {
            *ref.id = 0;
            return;
        }
        // front() needs a string that is not empty; the branch above has already taken the empty
        // ones.
        if (!j->is_string() || Str(*j).front() != '@') {
            WrongKind((std::string("a reference path to a ") + ref.typeName + " (\"@/Path\")").c_str(), *j);
            return;
        }
        // The text is kept by address and ref.id points at the slot to fill. Finish reads the one
        // and writes the other, so neither may move or go away before then.
        _b._refs.push_back({ref.id, ref, &Str(*j), &_holder, _ctx, _type, Path()});
    }
    void List(const char* name, ListAccess& list) override {
        const json* j = Take(name);
        if (!j) return;
        if (j->is_null()) {
            list.Resize(0);
            return;
        }
        if (!j->is_array()) {
            WrongKind("a list [ ... ]", *j);
            return;
        }
        // Saved before the loop because reading an element overwrites _name and _nameScope: a
        // record in element 0 leaves its own last field there, and element 1 would get a wrong
        // path.
        const std::size_t parent = _nameScope;
        const char* via = _name;
        const json::array_t& items = j->get_ref<const json::array_t&>();
        // The list gets its final length before an element is read. Growing it between elements
        // could move slots whose addresses already wait in _refs.
        list.Resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The element takes over the record number of the scope around it, so an animation
            // name in a plain list still belongs to the record that holds the list.
            _scopes.push_back({nullptr, &items[i], parent, via, false, {}, _scopes.back().record});
            list.VisitElement(i, *this);
            _scopes.pop_back();
        }
    }
    void Record(const char* name, RecordAccess& rec) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_object()) {
            WrongKind("a record { ... }", *j);
            return;
        }
        // Each record gets a fresh number, by which CheckNames tells apart the skeletons of two
        // records in one list.
        _scopes.push_back({j, nullptr, _nameScope, _name, true, {}, ++_b._nextRecord});
        rec.VisitFields(*this);
        if (_b._check) {
            // Has to run before pop_back, since the declared names live in the scope that is
            // dropped there.
            for (const auto& [key, value] : Members(*j)) ReportUnknown(_scopes.size() - 1, key);
        }
        _scopes.pop_back();
    }
    void Events(const char* name, EventListBase& events) override {
        const json* j = Take(name);
        if (!j) return;
        // A member that is present replaces the calls the component holds, even if it is null or
        // of a wrong kind; a missing one keeps them.
        events.PersistentCalls().clear();
        if (j->is_null()) return;
        if (!j->is_array()) {
            WrongKind("a list of calls [ {\"target\": \"@/Path\", \"method\": \"Name\"} ]", *j);
            return;
        }
        std::string base = Path();
        const json::array_t& calls = j->get_ref<const json::array_t&>();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const json& c = calls[i];
            // The field counts entries of the JSON, while the index queued below counts accepted
            // calls. If entry 0 is bad, entry 1 is reported as "[1]" but sits at index 0.
            std::string field = base + "[" + std::to_string(i) + "]";
            const json* target = Member(c, "target");
            const json* method = Member(c, "method");
            // Member gives null for anything but an object, so an entry of any wrong shape ends
            // here. Past this test c is known to be an object, which Members(c) needs.
            if (!target || !method || !target->is_string() || !method->is_string()) {
                FaultAt(field,
                        "wrong kind: a call must be {\"target\": \"@/Path\", \"method\": \"Name\", \"arg\": "
                        "...}, not " +
                            (c.is_object() ? c.dump() : json_values::Describe(c)));
                continue;
            }
            if (_b._check)
                for (const auto& [key, value] : Members(c))
                    if (key != "target" && key != "method" && key != "arg")
                        FaultAt(field, "unknown field '" + key + "' in a call (fields: target, method, arg)");
            PersistentCall pc;
            pc.targetPath = Str(*target);
            pc.method = Str(*method);
            events.AddPersistentCall(std::move(pc));
            // Queued as list and index, not as a pointer to the call, because adding the next call
            // may move the earlier ones.
            _b._calls.push_back({&events, events.PersistentCalls().size() - 1, &Str(*target),
                                 Member(c, "arg"), &_holder, _ctx, _type, std::move(field)});
        }
    }

private:
    // One level of the reading stack, with either obj or single set. Parents are held as indexes
    // because pushing a scope may move the others in memory.
    struct Scope {
        const json* obj;     // an object: fields by name
        const json* single;  // a list element: the value itself
        std::size_t parent;  // the scope holding the field that opened this one
        const char* via;     // that field's name (valid while this scope is visited)
        bool dot;            // a record: its fields read "via.name"; a list element: "via[i]"
        std::vector<const char*> declared;
        int record;
    };

    // Finds the value for the next field and notes the field for Path(). A missing member gives
    // null and leaves _name and _nameScope alone. In a list element nothing is looked up: the
    // element is the value, and name serves the path.
    const json* Take(const char* name) {
        Scope& s = _scopes.back();
        if (s.single) {
            _name = name;
            _nameScope = _scopes.size() - 1;
            return s.single;
        }
        // Noted before the lookup, so that a field missing from the JSON still shows up in the
        // "fields:" list of a fault.
        if (_b._check) s.declared.push_back(name);
        const json* v;
        // A replay holds while Fields asks for the same names in the same objects and order as
        // when the trace was made. The object is compared too, because records of one list ask for
        // the same names.
        if (_replay && _traceAt < _trace->size() && (*_trace)[_traceAt].name == name &&
            (*_trace)[_traceAt].scope == s.obj) {
            v = (*_trace)[_traceAt++].value;
        } else {
            // The first difference ends the replay for the rest of this visit. Lookups go by key
            // from here on and are not recorded, as they would not fit the entries already in the
            // trace.
            if (_replay) _replay = false, _strayed = true;
            v = Member(*s.obj, name);
            // Missing members are recorded too, with a null value, so a replay spares those
            // searches as well and keeps in step.
            if (_trace && !_strayed) _trace->push_back({name, s.obj, v});
        }
        if (!v) return nullptr;
        _name = name;
        _nameScope = _scopes.size() - 1;
        return v;
    }

    void ReportUnknown(std::size_t scope, const std::string& key) {
        const Scope& s = _scopes[scope];
        for (const char* d : s.declared)
            if (key == d) return;
        // Fields may ask for a name more than once; the message lists it once.
        std::vector<std::string> names;
        for (const char* d : s.declared)
            if (std::find(names.begin(), names.end(), d) == names.end()) names.emplace_back(d);
        FaultAt(Prefix(scope) + key,
                "unknown field '" + key + "' (fields: " + (names.empty() ? "none" : Join(names)) + ")");
    }

    static std::string MissingRequired(const char* name) {
        return std::string("missing required field '") + name + "': the component cannot work without it";
    }
    // A count, duration, time or distance past kFieldNumberLimit is no value play can use (a step
    // that waits 1e30 s, a count of taps no player reaches): a fault, as absurd rect numbers are.
    bool Sane(const json& j) {
        // The bounds themselves pass: 1000000 is accepted, 1000001 is not.
        const double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= kFieldNumberLimit) return true;
        Fault("bad number: " + j.dump() + " is outside -1e+06..1e+06");
        return false;
    }
    void WrongKind(const char* expected, const json& got) {
        Fault(std::string("wrong kind: expected ") + expected + ", not " + json_values::Describe(got));
    }
    void Fault(std::string message) { FaultAt(Path(), std::move(message)); }
    void FaultAt(const std::string& field, std::string message) {
        _b.Fault(_ctx, &_holder, _type, field, std::move(message));
    }

    Builder& _b;
    const Builder::Context& _ctx;
    Node& _holder;
    Component& _comp;
    const char* _type;
    std::vector<Scope> _scopes;
    // The field being read: its name and the scope whose prefix leads to it.
    std::string Path() const { return Prefix(_nameScope) + _name; }
    std::string Prefix(std::size_t scope) const {
        // For the field clip in a record at element 2 of steps, with the element read under the
        // name "[2]", this gives "steps" + "[2]" + "." and Path() adds the name: "steps[2].clip".
        if (scope == 0) return {};
        const Scope& s = _scopes[scope];
        return Prefix(s.parent) + s.via + (s.dot ? "." : "");
    }
    const char* _name = "";
    std::size_t _nameScope = 0;
    // Null when there is no template; then every lookup goes by key and nothing is recorded.
    std::vector<BuildCache::Lookup>* _trace = nullptr;
    std::size_t _traceAt = 0;
    bool _replay = false;
    bool _strayed = false;
};

// ---- building ---------------------------------------------------------------------------------

BuildCache& Builder::CacheOf(const Template& tpl) {
    // Made on first use and kept with the template, so recorded lookups and parsed paths serve its
    // later builds. The cast relies on _buildCache holding nothing but a BuildCache.
    if (!tpl._buildCache) tpl._buildCache = std::make_shared<BuildCache>();
    return *static_cast<BuildCache*>(tpl._buildCache.get());
}

const ParsedPath* Builder::Parsed(const Context& ctx, const std::string& text, std::string& error) {
    // Without a template there is no cache and the result lives in this one static object, so it
    // holds only until the next such call.
    static ParsedPath scratch;
    if (!ctx.tpl) return ParseReferencePath(text, scratch, error) ? &scratch : nullptr;
    auto& paths = CacheOf(*ctx.tpl).paths;
    // The key is the address of the text, not its content. The caller must pass a string that
    // stays where it is, such as one inside the template's JSON; a temporary could later match the
    // entry of another text.
    if (auto it = paths.find(&text); it != paths.end()) return &it->second;
    ParsedPath p;
    // A failed parse is not cached, so each call with a bad text parses again and fills error
    // anew.
    if (!ParseReferencePath(text, p, error)) return nullptr;
    return &paths.emplace(&text, std::move(p)).first->second;
}

void Builder::Fault(const Context& ctx, const Node* node, const char* component, const std::string& field,
                    std::string message) {
    // Faults inside a nested template are counted here and not listed among those of the template
    // that uses it.
    if (ctx.quiet) {
        ++_quietFaults;
        return;
    }
    DataFault f;
    f.file = ctx.tpl ? ctx.tpl->File() : std::string();
    // A path needs both ends, so a fault raised before the node or the root exists carries no node
    // path.
    if (node && ctx.root) f.node = PathBelow(*node, *ctx.root);
    if (component) f.component = component;
    f.field = field;
    f.message = std::move(message);
    _faults.push_back(std::move(f));
}

std::unique_ptr<Node> Builder::BuildTemplate(const Template& tpl) {
    std::unique_ptr<Node> root;
    // The root starts as null, and BuildNode makes the first node it creates the root. The result
    // is null if the JSON is not an object, or if it is an instance of a template that cannot be
    // found.
    Context ctx{&tpl, nullptr, false};
    BuildNode(tpl.Json(), nullptr, ctx, &root);
    return root;
}

void Builder::BuildScene(const Template& tpl, Scene& scene) {
    // The scene's root already exists, so the nodes built here are its children and not template
    // roots.
    Context ctx{&tpl, &scene.Root(), false};
    const json& j = tpl.Json();
    if (!j.is_object()) {
        Fault(ctx, nullptr, nullptr, "",
              "bad node: a scene file must be an object, not " + json_values::Describe(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "name") {
            // The name is compared with the scene's and not applied; a difference is a fault but
            // does not stop the build.
            if (!it->is_string() || it->get<std::string>() != scene.Name())
                Fault(ctx, nullptr, nullptr, "",
                      "bad node: scene name " + json_values::Describe(*it) + " differs from the file name '" +
                          scene.Name() + "'");
        } else if (k == "children") {
            if (!it->is_array()) {
                Fault(ctx, nullptr, nullptr, "", "wrong kind: children must be a list of nodes");
                continue;
            }
            for (const json& child : *it) BuildNode(child, &scene.Root(), ctx, nullptr);
        } else {
            Fault(ctx, nullptr, nullptr, "",
                  "bad node: unknown member '" + k + "' in a scene (members: name, children)");
        }
    }
}

// Builds a node and everything below it. With a parent the node joins it and rootOut is not used;
// without one, rootOut must be given and becomes the owner. ctx comes by value, so a root set here
// reaches this node's children but not the caller.
Node* Builder::BuildNode(const json& j, Node* parent, Context ctx, std::unique_ptr<Node>* rootOut) {
    if (!j.is_object()) {
        Fault(ctx, parent, nullptr, "",
              "bad node: a node must be an object, not " + json_values::Describe(j));
        return nullptr;
    }
    if (Member(j, "template")) return BuildInstance(j, parent, ctx, rootOut);

    std::string name;
    const json* n = Member(j, "name");
    if (n && n->is_string() && !Str(*n).empty()) {
        name = Str(*n);
    } else if (!ctx.root && ctx.tpl) {
        // A template root without a usable name takes the last part of the template's name:
        // "ui/Popup" gives "Popup".
        const std::string& tn = ctx.tpl->Name();
        auto slash = tn.rfind('/');
        name = slash == std::string::npos ? tn : tn.substr(slash + 1);
    } else {
        name = "Node";
    }

    // Read before ctx.root is set below, since the name check after that still has to know whether
    // this node is the root.
    const bool templateRoot = ctx.root == nullptr;
    Node* node;
    if (parent) {
        node = parent->AddChild(Node::Create(name));
    } else {
        *rootOut = Node::Create(name);
        node = rootOut->get();
    }
    // Must come before components are read: the references and calls they queue carry this
    // context, and Finish starts from its root without testing it for null.
    if (templateRoot) ctx.root = node;
    if (n && (!n->is_string() || Str(*n).empty()))
        Fault(ctx, node, nullptr, "",
              "bad node: name must be a non-empty string, not " + json_values::Describe(*n));
    else if (!n && !templateRoot && _check)
        Fault(ctx, node, nullptr, "", "bad node: a child node needs a name");

    ApplyNodeValues(j, *node, ctx, false);
    if (const json* c = Member(j, "components")) BuildComponents(*c, *node, ctx);
    if (const json* ch = Member(j, "children")) {
        if (!ch->is_array())
            Fault(ctx, node, nullptr, "",
                  "wrong kind: children must be a list of nodes, not " + json_values::Describe(*ch));
        else
            for (const json& child : ch->get_ref<const json::array_t&>())
                BuildNode(child, node, ctx, nullptr);
    }
    return node;
}

Node* Builder::BuildInstance(const json& j, Node* parent, const Context& ctx,
                             std::unique_ptr<Node>* rootOut) {
    // BuildNode calls this only when "template" is present, so the dereference holds. The nested
    // template is built first and the instance's own members are applied over it, so the instance
    // has the last word.
    const json& t = *Member(j, "template");
    std::string error;
    const Template* nested = nullptr;
    if (!t.is_string())
        error = "wrong kind: template must be a template name, not " + json_values::Describe(t);
    else
        nested = NestedTemplate(t.get<std::string>(), error);
    if (!nested) {
        // There is no node of its own to blame yet, so the fault names the parent.
        Fault(ctx, parent, nullptr, "", error);
        return nullptr;
    }
    // The null root lets the nested template's first node become the root for its own references,
    // which are then resolved from there and not from the outer tree. The last value makes the
    // context quiet.
    Context inner{nested, nullptr, true};
    Node* node = BuildNode(nested->Json(), parent, inner, rootOut);
    if (!node) return nullptr;
    Context outer = ctx;
    if (!outer.root) outer.root = node;  // the instance is this template's root
    // Faults in the instance's own members belong to this template; report them against its node.
    if (_check)
        for (const auto& [k, v] : Members(j)) {
            if (k != "template" && k != "name" && k != "active" && k != "layer" && k != "rect")
                Fault(outer, node, nullptr, "",
                      "bad node: unknown member '" + k +
                          "' on a template instance (members: template, name, active, "
                          "layer, rect)");
        }
    // Without a name of its own the instance keeps the one that the nested build gave it.
    if (const json* n = Member(j, "name")) {
        if (n->is_string() && !Str(*n).empty())
            node->SetName(Str(*n));
        else
            Fault(outer, node, nullptr, "",
                  "bad node: name must be a non-empty string, not " + json_values::Describe(*n));
    }
    ApplyNodeValues(j, *node, outer, true);
    return node;
}

// Serves plain nodes and instances alike. A member that is missing or of a wrong kind leaves the
// node as it is, so an instance changes only what it names.
void Builder::ApplyNodeValues(const json& j, Node& node, const Context& ctx, bool instance) {
    if (const json* v = Member(j, "active")) {
        if (v->is_boolean())
            node.SetActive(v->get<bool>());
        else
            Fault(ctx, &node, nullptr, "",
                  "wrong kind: active must be true or false, not " + json_values::Describe(*v));
    }
    if (const json* v = Member(j, "layer")) {
        if (v->is_string() && !Str(*v).empty())
            node.SetLayer(Str(*v));
        else
            Fault(ctx, &node, nullptr, "",
                  "wrong kind: layer must be a layer name, not " + json_values::Describe(*v));
    }
    if (const json* v = Member(j, "rect")) ApplyRect(*v, node, ctx);
    // The members of an instance have been checked in BuildInstance against a different list, in
    // which components and children are not allowed.
    if (instance || !_check) return;
    for (const auto& [k, v] : Members(j))
        if (k != "name" && k != "active" && k != "layer" && k != "rect" && k != "components" &&
            k != "children")
            Fault(ctx, &node, nullptr, "",
                  "bad node: unknown member '" + k +
                      "' (members: name, active, layer, rect, components, children, "
                      "template)");
}

namespace {
// Limits of the numbers a rect may hold. Anchors and pivots are fractions of a rect (a pivot a
// few rects away is plausible, a thousand is not); positions and sizes are canvas points (the
// canvas is 1080 x 1920; a long scroll content may be tens of screens); scales and angles in
// degrees as any animation would use them.
constexpr float kRectUnitLimit = 1000.0f;
constexpr float kRectPointLimit = 1.0e6f;
constexpr float kRectScaleLimit = 1.0e4f;
constexpr float kRectAngleLimit = 1.0e5f;

std::string FormatLimit(float limit) {
    // %g keeps the text short: 1.0e6 prints as "1e+06" and 1000 as "1000".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(limit));
    return buf;
}
}  // namespace

void Builder::ApplyRect(const json& j, Node& node, const Context& ctx) {
    if (!j.is_object()) {
        Fault(ctx, &node, "RectTransform", "",
              "wrong kind: rect must be an object, not " + json_values::Describe(j));
        return;
    }
    RectTransform& rt = node.Transform();
    // Each member stands alone: a bad one is faulted and skipped while the rest still apply. An
    // instance whose rect holds just pos therefore keeps the size from its template.
    for (const auto& member : Members(j)) {
        // Named references, not a structured binding: the checks below capture them in lambdas.
        const std::string& k = member.first;
        const json& v = member.second;
        Vector2 v2;
        Vector3 v3;
        auto bad = [&](const char* what) {
            Fault(ctx, &node, "RectTransform", k,
                  std::string("wrong kind: expected ") + what + ", not " + json_values::Describe(v));
        };
        // Numbers no layout can mean (a pivot of 1e12 throws every child off the screen and
        // overflows the pixel maths) are faults, as are infinities.
        auto sane = [&](std::initializer_list<float> values, float limit) {
            // One bad number rejects the whole member: a pos of [5, 2000000] changes neither
            // coordinate. The limit itself is allowed.
            for (float x : values) {
                if (std::isfinite(x) && std::fabs(x) <= limit) continue;
                Fault(ctx, &node, "RectTransform", k,
                      "bad number: " + v.dump() + " is outside -" + FormatLimit(limit) + ".." +
                          FormatLimit(limit));
                return false;
            }
            return true;
        };
        if (k == "anchorMin" || k == "anchorMax" || k == "pivot" || k == "pos" || k == "size") {
            if (!json_values::ReadVec2(v, v2)) {
                bad("a Vector2 [x, y]");
                continue;
            }
            // The same number can pass as points and fail as a fraction: 5000 is fine in pos but
            // over the limit of 1000 in pivot.
            const bool unitSpace = k != "pos" && k != "size";
            if (!sane({v2.x, v2.y}, unitSpace ? kRectUnitLimit : kRectPointLimit)) continue;
            if (k == "anchorMin")
                rt.SetAnchorMin(v2);
            else if (k == "anchorMax")
                rt.SetAnchorMax(v2);
            else if (k == "pivot")
                rt.SetPivot(v2);
            else if (k == "pos")
                rt.SetAnchoredPosition(v2);
            else
                rt.SetSizeDelta(v2);
        } else if (k == "scale") {
            if (!json_values::ReadVec3(v, v3)) {
                bad("a scale [x, y, z]");
                continue;
            }
            // A scale of two numbers, such as [2, 2], gets z = 1, so the depth is left unscaled.
            // This has to come before the range test, which reads z.
            if (!v.is_object() && v.size() == 2) v3.z = 1;
            if (!sane({v3.x, v3.y, v3.z}, kRectScaleLimit)) continue;
            rt.SetLocalScale(v3);
        } else if (k == "rot") {
            // A single number turns the node about z: 90 becomes the angles (0, 0, 90).
            if (v.is_number()) {
                if (sane({v.get<float>()}, kRectAngleLimit)) rt.SetLocalEulerAngles({0, 0, v.get<float>()});
            } else if (json_values::ReadVec3(v, v3)) {
                if (sane({v3.x, v3.y, v3.z}, kRectAngleLimit)) rt.SetLocalEulerAngles(v3);
            } else {
                bad("Euler angles [x, y, z] or a z angle");
            }
        } else {
            Fault(ctx, &node, "RectTransform", "",
                  "unknown field '" + k +
                      "' in rect (fields: anchorMin, anchorMax, pivot, pos, size, scale, rot)");
        }
    }
}

void Builder::BuildComponents(const json& list, Node& node, const Context& ctx) {
    if (!list.is_array()) {
        Fault(ctx, &node, nullptr, "",
              "wrong kind: components must be a list, not " + json_values::Describe(list));
        return;
    }
    // The null pointer marks the end for the loop in CheckUnknown and has to stay last.
    static const char* const kReserved[] = {"type", "enabled", nullptr};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& e = list.get_ref<const json::array_t&>()[i];
        const json* type = Member(e, "type");
        // An entry that is not an object ends here too, because Member gives null for it.
        if (!type || !type->is_string()) {
            Fault(ctx, &node, nullptr, "",
                  "unknown type: component " + std::to_string(i) + " has no \"type\" name (" +
                      json_values::Describe(e) + ")");
            continue;
        }
        const std::string& typeName = Str(*type);
        if (typeName == "RectTransform") {
            Fault(ctx, &node, nullptr, "",
                  "unknown type: RectTransform is implicit; configure it with \"rect\"");
            continue;
        }
        std::unique_ptr<Component> created;
        // A component that throws while being created costs only itself; the entries after it are
        // still built.
        try {
            created = TypeRegistry::Get().Create(typeName);
        } catch (const std::exception& ex) {
            Fault(ctx, &node, typeName.c_str(), "",
                  std::string("bad component: creating it threw: ") + ex.what());
            continue;
        }
        if (!created) {
            Fault(ctx, &node, nullptr, "", "unknown type '" + typeName + "'" + Suggest(typeName));
            continue;
        }
        // The component joins the node before its fields are read. If Fields throws, it stays
        // there with whatever was read up to that point.
        Component* c = node.AddComponent(std::move(created));
        if (const json* en = Member(e, "enabled")) {
            if (en->is_boolean())
                c->SetEnabled(en->get<bool>());
            else
                Fault(ctx, &node, c->TypeName(), "enabled",
                      "wrong kind: expected a bool (true or false), not " + json_values::Describe(*en));
        }
        ReadVisitor v(*this, ctx, node, *c, e);
        try {
            c->Fields(v);
        } catch (const std::exception& ex) {
            Fault(ctx, &node, c->TypeName(), "",
                  std::string("bad component: its Fields threw: ") + ex.what());
            // The checks below are skipped because Fields stopped midway: members it had not yet
            // asked for would be reported as unknown.
            continue;
        }
        if (_check) {
            v.CheckUnknown(kReserved);
            std::vector<std::pair<std::string, std::string>> problems;
            // The plain fields are filled by now, but references still wait for Finish, so this is
            // no place to test what they point at.
            c->CheckFields(problems);
            for (auto& [field, what] : problems)
                Fault(ctx, &node, c->TypeName(), field, "bad value: " + what);
        }
    }
    // Runs after the loop because a name may find its skeleton in any component of the node. The
    // list is emptied for each node, so names do not get matched with the skeletons of another
    // one.
    if (_check) CheckNames(node, ctx);
    _names.clear();
}

void Builder::CheckNames(Node& node, const Context& ctx) {
    for (const NamedValue& nv : _names) {
        // Skeleton entries are in the list only to be searched by the names below; String has
        // checked them already.
        if (nv.kind != AssetKind::Animation && nv.kind != AssetKind::Skin) continue;
        // The skeleton this name belongs to: same record, then same component, then same node.
        std::vector<std::string> skeletons;
        // Adds each skeleton once, however many fields name it, so that messages do not repeat it.
        auto collect = [&](auto pred) {
            for (const NamedValue& s : _names)
                if (s.kind == AssetKind::Skeleton && pred(s) &&
                    std::find(skeletons.begin(), skeletons.end(), s.value) == skeletons.end())
                    skeletons.push_back(s.value);
        };
        // The component is compared as well, since record 0 is common to all components. With one
        // record holding skeleton "cat" and animation "walk" and another holding "dog" and "bark",
        // "walk" is looked up in "cat" alone.
        collect([&](const NamedValue& s) { return s.component == nv.component && s.record == nv.record; });
        // The search widens only while nothing was found, so a close skeleton is not mixed with
        // those of other components.
        if (skeletons.empty()) collect([&](const NamedValue& s) { return s.component == nv.component; });
        if (skeletons.empty()) collect([](const NamedValue&) { return true; });

        bool anim = nv.kind == AssetKind::Animation;
        auto has = [&](const SkeletonData& sk) {
            return anim ? sk.FindAnimation(nv.value) != nullptr : sk.HasSkin(nv.value);
        };
        const char* what = anim ? "animation" : "skin";
        if (!skeletons.empty()) {
            bool anyKnown = false, found = false;
            std::vector<std::string> available;
            for (const std::string& name : skeletons) {
                const SkeletonData* sk = Assets::Skeleton(name);
                if (!sk) continue;  // reported as an unknown skeleton already
                anyKnown = true;
                if (has(*sk)) found = true;
                if (anim)
                    for (auto& a : sk->animations) available.push_back(a.name);
                else
                    available.insert(available.end(), sk->skins.begin(), sk->skins.end());
            }
            // One skeleton that has the name is enough. If none of them could be loaded, nothing
            // is reported here.
            if (anyKnown && !found)
                Fault(ctx, &node, nv.component->TypeName(), nv.field,
                      std::string("unknown ") + what + " '" + nv.value + "' in skeleton '" + Join(skeletons) +
                          "' (" + what + "s: " + Join(available) + ")");
        } else {
            // Reads skeleton files only until one has the name (the rigs already read first).
            if (!Assets::FindSkeleton(has))
                Fault(ctx, &node, nv.component->TypeName(), nv.field,
                      std::string("unknown ") + what + " '" + nv.value + "': no skeleton has it");
        }
    }
}

void Builder::Finish() {
    // Paths can lead to nodes built after the component that holds them, which is why they wait
    // until now. A path that fails is faulted and leaves the slot as it was.
    for (PendingRef& r : _refs) {
        std::string error;
        ObjectId id = 0;
        const ParsedPath* path = Parsed(r.ctx, *r.text, error);
        if (path && ResolveParsedReference(*path, *r.text, *r.ctx.root, *r.holder, r.slot, id, error))
            *r.id = id;
        else
            Fault(r.ctx, r.holder, r.component, r.field, error);
    }
    _refs.clear();
    // Comes after all references are resolved; before that, a good one would still read 0 and be
    // reported as missing.
    for (const RequiredRef& r : _required)
        if (*r.id == 0)
            Fault(r.ctx, r.holder, r.component, r.field,
                  "missing required reference '" + r.field + "': the component cannot work without it");
    _required.clear();
    for (PendingCall& c : _calls) ResolveCall(c);
    _calls.clear();
}

void Builder::CheckWiring(const Template& tpl, Node& root) {
    if (!_check) return;
    Context ctx{&tpl, &root, false};
    std::vector<Node*> nodes{&root};
    // Visits the tree level by level, with nodes serving as the queue. The loop goes by index
    // because the push_back below may move the vector's storage and would break iterators.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& node = *nodes[i];
        for (const auto& c : node.Components()) {
            std::vector<std::pair<std::string, std::string>> problems;
            c->CheckWiring(root, problems);
            for (auto& [field, what] : problems)
                Fault(ctx, &node, c->TypeName(), field, "bad value: " + what);
        }
        for (const auto& child : node.Children()) nodes.push_back(child.get());
    }
}

void Builder::ResolveCall(PendingCall& pc) {
    auto fault = [&](std::string m) { Fault(pc.ctx, pc.holder, pc.component, pc.field, std::move(m)); };
    // The index was taken when the call was added, so the list must not have changed since.
    PersistentCall& call = pc.list->PersistentCalls()[pc.index];
    std::string error;
    const ParsedPath* parsed = Parsed(pc.ctx, *pc.target, error);
    if (!parsed) return fault(error);
    const ParsedPath& path = *parsed;
    Node* node = WalkReferencePath(path, *pc.target, *pc.ctx.root, *pc.holder, error);
    if (!node) return fault(error);

    struct Hit {
        Component* c;
        const MethodSlot* m;
    };
    std::vector<Hit> hits;
    // With no type picked, every component fits and there is no type to miss. Otherwise this turns
    // true at the first live component of that type, which separates "no such component" from "no
    // such method".
    bool typeSeen = path.typePick.empty();
    auto fits = [&](Component* c) {
        return !c->IsDestroyed() && (path.typePick.empty() || path.typePick == c->TypeName());
    };
    for (auto& up : node->Components()) {
        Component* c = up.get();
        if (!fits(c)) continue;
        typeSeen = true;
        // The slot's address is used after this loop, so MethodsOf must hand out slots that
        // outlast the call.
        for (const MethodSlot& m : MethodsOf(*c))
            if (call.method == m.name) hits.push_back({c, &m});
    }
    auto where = [&] { return "'" + PathBelow(*node, *pc.ctx.root) + "'"; };
    // Tested before the empty hits, as a missing component would otherwise be reported as a bad
    // method name.
    if (!typeSeen)
        return fault("unresolved path '" + *pc.target + "': " + where() + " has no " + path.typePick);
    if (hits.empty()) {
        // Lists the methods of the components that fit, so with a type picked the message offers
        // only what that type declares.
        std::vector<std::string> declared;
        for (auto& up : node->Components())
            if (fits(up.get()))
                for (const MethodSlot& m : MethodsOf(*up))
                    declared.push_back(std::string(up->TypeName()) + "." + m.name);
        return fault("bad method name '" + call.method + "': no component on " + where() +
                     " declares it (methods: " + (declared.empty() ? "none" : Join(declared)) + ")");
    }
    // The name must lead to a single method: if two components on the node both declare it,
    // neither is chosen and the call stays unresolved.
    if (hits.size() > 1) {
        std::string names;
        for (auto& h : hits) names += std::string(names.empty() ? "" : ", ") + h.c->TypeName();
        return fault("ambiguous component: " + std::to_string(hits.size()) + " components on " + where() +
                     " declare '" + call.method + "' (" + names + "); pick one with '#Type'");
    }
    const MethodSlot& m = *hits.front().m;
    // A missing "arg" is treated like an explicit null, so the cases below need no test for a null
    // pointer.
    static const json kNone;
    const json& a = pc.arg ? *pc.arg : kNone;
    bool ok = true;
    switch (m.argKind) {
        case CallArgKind::None:
            ok = a.is_null();
            call.arg = std::monostate{};
            break;
        case CallArgKind::Int:
            // Stricter than an int field: 3 is accepted and 3.0 is not. The Float case takes
            // either.
            ok = a.is_number_integer();
            if (ok) call.arg = a.get<int>();
            break;
        case CallArgKind::Float:
            ok = a.is_number();
            if (ok) call.arg = a.get<float>();
            break;
        case CallArgKind::String:
            ok = a.is_string();
            if (ok) call.arg = a.get<std::string>();
            break;
        case CallArgKind::Bool:
            ok = a.is_boolean();
            if (ok) call.arg = a.get<bool>();
            break;
    }
    if (!ok)
        return fault("bad argument: " + std::string(hits.front().c->TypeName()) + "." + m.name + " takes " +
                     ArgKindWord(m.argKind) + ", not " +
                     (a.is_null() ? std::string("none") : json_values::Describe(a)));
    // Set last, so a call that failed at a step above gets neither target nor invoke from here and
    // keeps only its path and method name.
    call.target = hits.front().c->Id();
    call.invoke = m.invoke;
}

}  // namespace engine::data_detail
