/*
 * Turns live components and node trees into ordered JSON or a readable dump. FieldsToJson hands a
 * WriteVisitor to Component::Fields, which calls back once per declared field, and each callback
 * ends in Put, which adds the value to the container being filled. Lists and records swap that
 * container through Nest while their contents are visited. NodeToJson and DumpTree recurse over
 * the children but pass the same root down, because references at every depth are written as paths
 * from it.
 */
#include "engine/data/FieldWriter.h"

#include "engine/assets/JsonValues.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Builder.h"
#include "engine/data/PathResolver.h"

using nlohmann::ordered_json;

namespace engine {

namespace {

ordered_json F(float v) {
    return json_values::FloatToJson(v);
}
ordered_json V2(Vector2 v) {
    return ordered_json::array({F(v.x), F(v.y)});
}
ordered_json V3(Vector3 v) {
    return ordered_json::array({F(v.x), F(v.y), F(v.z)});
}
ordered_json C4(Color c) {
    return ordered_json::array({F(c.r), F(c.g), F(c.b), F(c.a)});
}

// PathBelow gives "/" for the root itself and an empty string only when the node does not lie
// under root, so the empty case alone selects the "@?" form.
std::string NodeRef(const Node& node, const Node& root) {
    std::string p = PathBelow(node, root);
    if (p.empty()) return "@?" + node.Path();
    return "@" + p;
}

class WriteVisitor final : public FieldVisitor {
public:
    WriteVisitor(ordered_json& out, const Node& root) : _out(&out), _root(root) {}

    void Bool(const char* n, bool& v) override { Put(n, v); }
    void Int(const char* n, int& v) override { Put(n, v); }
    void Float(const char* n, float& v) override { Put(n, F(v)); }
    void String(const char* n, std::string& v, AssetKind) override { Put(n, v); }
    void Vec2(const char* n, Vector2& v) override { Put(n, V2(v)); }
    void Vec3(const char* n, Vector3& v) override { Put(n, V3(v)); }
    void ColorValue(const char* n, Color& v) override { Put(n, C4(v)); }
    void Enum(const char* n, int& v, const EnumDesc& d) override {
        // A value with no name in the enum's description is written as its number, so it still
        // shows in the output.
        if (const char* name = d.NameOf(v))
            Put(n, name);
        else
            Put(n, v);
    }
    void Reference(const char* n, RefSlot& ref) override {
        Object* o = ResolveObject(*ref.id);
        if (!o) return Put(n, nullptr);
        if (auto* node = dynamic_cast<Node*>(o)) return Put(n, NodeRef(*node, _root));
        // A component that is not attached to a node has no path, so it is written as null, like a
        // reference that resolves to nothing.
        auto* c = dynamic_cast<Component*>(o);
        if (!c || !c->NodePtr()) return Put(n, nullptr);
        std::string s = NodeRef(c->GetNode(), _root);
        // The type is added only when the bare path would be ambiguous to ResolveParsedReference,
        // which refuses several fitting components. With two candidates on /A, the text becomes
        // "@/A#" followed by the target's type name.
        if (!ref.isNode && ref.candidates && ref.candidates(c->GetNode()).size() > 1)
            s += std::string("#") + c->TypeName();
        Put(n, s);
    }
    void List(const char* n, ListAccess& list) override {
        ordered_json arr = ordered_json::array();
        // Elements are visited with this same visitor, and Put drops their names while the
        // container is an array.
        Nest(arr, true, [&] {
            for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
        });
        Put(n, std::move(arr));
    }
    void Record(const char* n, RecordAccess& rec) override {
        ordered_json obj = ordered_json::object();
        // Inside the record, fields are stored by name even when the record is itself a list
        // element. The Put after Nest then runs in the outer mode again, so a list of two records
        // comes out as [{...}, {...}].
        Nest(obj, false, [&] { rec.VisitFields(*this); });
        Put(n, std::move(obj));
    }
    void Events(const char* n, EventListBase& events) override {
        ordered_json arr = ordered_json::array();
        for (const PersistentCall& call : events.PersistentCalls()) {
            ordered_json c = ordered_json::object();
            auto* target = dynamic_cast<Component*>(ResolveObject(call.target));
            if (target && target->NodePtr()) {
                std::string s = NodeRef(target->GetNode(), _root);
                // Counts the method slots with this name over all components of the target's node.
                // One match leaves the path bare; two or more mean the path alone cannot tell
                // which component is called, so the type is added.
                int declaring = 0;
                for (auto& other : target->GetNode().Components())
                    for (const MethodSlot& m : data_detail::MethodsOf(*other))
                        if (call.method == m.name) ++declaring;
                if (declaring > 1) s += std::string("#") + target->TypeName();
                c["target"] = s;
            } else {
                // Without a live, attached target there is no node to build a path from, so the
                // path text stored in the call is written instead.
                c["target"] = call.targetPath;
            }
            c["method"] = call.method;
            // A call without an argument holds std::monostate and gets no "arg" key at all, which
            // keeps it distinct from one whose argument is zero or empty. Floats go through F like
            // every other float here.
            std::visit(
                [&](auto&& a) {
                    using A = std::decay_t<decltype(a)>;
                    if constexpr (std::is_same_v<A, float>)
                        c["arg"] = F(a);
                    else if constexpr (!std::is_same_v<A, std::monostate>)
                        c["arg"] = a;
                },
                call.arg);
            arr.push_back(std::move(c));
        }
        Put(n, std::move(arr));
    }

private:
    // The outer container and mode are kept in locals on the stack, so lists and records can nest
    // to any depth. The filled value is moved into its parent only after this returns, so `into`
    // must stay in place while fn runs.
    template <class Fn>
    void Nest(ordered_json& into, bool array, Fn&& fn) {
        ordered_json* savedOut = _out;
        bool savedArray = _array;
        _out = &into;
        _array = array;
        fn();
        _out = savedOut;
        _array = savedArray;
    }
    void Put(const char* name, ordered_json v) {
        if (_array)
            _out->push_back(std::move(v));
        else
            (*_out)[name] = std::move(v);
    }

    // The container being filled; _array tells whether it takes values by position or by name, so
    // the two must change together.
    ordered_json* _out;
    bool _array = false;
    const Node& _root;
};

}  // namespace

// Fields passes its visitor mutable references, which is why the component is not const, though
// this visitor only reads the values.
ordered_json FieldsToJson(Component& component, const Node& root) {
    ordered_json out = ordered_json::object();
    WriteVisitor v(out, root);
    component.Fields(v);
    return out;
}

ordered_json RectToJson(const Node& node) {
    const RectTransform& rt = node.Transform();
    ordered_json r = ordered_json::object();
    r["anchorMin"] = V2(rt.anchorMin());
    r["anchorMax"] = V2(rt.anchorMax());
    r["pivot"] = V2(rt.pivot());
    r["pos"] = V2(rt.anchoredPosition());
    r["size"] = V2(rt.sizeDelta());
    r["scale"] = V3(rt.localScale());
    r["rot"] = V3(rt.rawEulerAngles());
    return r;
}

ordered_json NodeToJson(const Node& node, const Node& root) {
    ordered_json j = ordered_json::object();
    j["name"] = node.Name();
    j["active"] = node.ActiveSelf();
    if (node.Layer() != "Default") j["layer"] = node.Layer();
    j["rect"] = RectToJson(node);
    ordered_json comps = ordered_json::array();
    for (auto& c : node.Components()) {
        // The transform is one of the node's components but is already written as "rect", so
        // listing it here would write it twice.
        if (c.get() == &node.Transform() || c->IsDestroyed()) continue;
        ordered_json e = ordered_json::object();
        e["type"] = c->TypeName();
        if (!c->IsEnabled()) e["enabled"] = false;
        ordered_json fields = FieldsToJson(*c, root);
        // Fields share one object with "type" and "enabled", so a field with either name would
        // replace that entry.
        for (auto& [k, v] : fields.items()) e[k] = v;
        comps.push_back(std::move(e));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    ordered_json children = ordered_json::array();
    // Destroyed children are skipped, as destroyed components are above, and "children" is left
    // out when none remain.
    for (auto& ch : node.Children())
        if (!ch->IsDestroyed()) children.push_back(NodeToJson(*ch, root));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

void DumpTree(const Node& node, const Node& root, std::ostream& out, int depth) {
    // Two spaces per level, so a node at depth 2 starts at column 4 and its field values are
    // indented six more.
    std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    out << pad << node.Name();
    if (!node.ActiveSelf()) out << " (inactive)";
    if (node.Layer() != "Default") out << " [layer " << node.Layer() << "]";
    out << "  " << PathBelow(node, root) << "\n";
    out << pad << "  rect " << RectToJson(node).dump() << "\n";
    for (auto& c : node.Components()) {
        if (c.get() == &node.Transform() || c->IsDestroyed()) continue;
        out << pad << "  + " << c->TypeName() << (c->IsEnabled() ? "" : " (disabled)") << "\n";
        ordered_json fields = FieldsToJson(*c, root);
        for (auto& [k, v] : fields.items()) out << pad << "      " << k << " = " << v.dump() << "\n";
    }
    for (auto& ch : node.Children())
        if (!ch->IsDestroyed()) DumpTree(*ch, root, out, depth + 1);
}

}  // namespace engine
