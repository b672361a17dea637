/*
 * Turns reference text such as "@/A/B#Type" into the id of a node or component. ParseReferencePath
 * splits the text without needing a tree, WalkReferencePath follows the steps from the root or the
 * holder, and ResolveParsedReference picks what fits the slot on the node reached. Parsing is a
 * separate step so that a parsed path can be used again. Each stage stops at its first failure
 * with a message in error, and the resulting id is written only on success.
 */
#include "engine/data/PathResolver.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

bool ParseReferencePath(std::string_view text, ParsedPath& out, std::string& error) {
    out = ParsedPath{};
    if (text.empty() || text.front() != '@') {
        error = "wrong kind: a reference must be a path starting with '@', not '" + std::string(text) + "'";
        return false;
    }
    std::string_view rest = text.substr(1);
    // The type is cut off at the first '#' before the steps are split, so "@/A/B#Door" leaves
    // "/A/B" to walk and "Door" to pick.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        out.typePick = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
        if (out.typePick.empty()) {
            error = "unresolved path '" + std::string(text) + "': '#' must be followed by a component type";
            return false;
        }
    }
    // Both "@" and "@#Door" end here, while "@/" passes, since its slash is still in rest; it
    // yields no segments and so means the root.
    if (rest.empty()) {
        error = "unresolved path '" + std::string(text) + "': empty path (use '@.' for the node itself)";
        return false;
    }
    if (rest.front() == '/') {
        out.fromRoot = true;
        rest.remove_prefix(1);
    }
    // "/A/B/" gives the steps A and B, because the final slash leaves nothing to read. "/A//B"
    // fails, since the second step is empty.
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty()) {
            error = "unresolved path '" + std::string(text) + "': empty step ('//')";
            return false;
        }
        out.segments.emplace_back(part);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
        if (rest.empty()) break;  // a trailing '/' is allowed
    }
    return true;
}

// Climbs from the node and puts each name in front: for B under A under the root, p grows from
// "/B" to "/A/B". An empty result means the climb never met root.
std::string PathBelow(const Node& node, const Node& root) {
    if (&node == &root) return "/";
    std::string p;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (n == &root) return p;
        p = "/" + n->Name() + p;
    }
    return "";
}

Node* WalkReferencePath(const ParsedPath& path, std::string_view text, Node& root, Node& holder,
                        std::string& error) {
    Node* cur = path.fromRoot ? &root : &holder;
    for (const std::string& seg : path.segments) {
        if (seg == ".") continue;
        if (seg == "..") {
            // Tested before climbing, so a path can reach the root but not pass it. From a holder
            // at /A/B, "@../.." ends on the root and a third ".." fails.
            if (cur == &root || !cur->Parent()) {
                error = "unresolved path '" + std::string(text) + "': it leaves the root";
                return nullptr;
            }
            cur = cur->Parent();
            continue;
        }
        Node* found = nullptr;
        // The scan goes on after the first match, so that duplicate names are reported rather than
        // settled by child order. Destroyed children do not count.
        int count = 0;
        for (auto& ch : cur->Children()) {
            if (ch->IsDestroyed() || ch->Name() != seg) continue;
            if (!found) found = ch.get();
            ++count;
        }
        if (count == 0) {
            error = "unresolved path '" + std::string(text) + "': no child '" + seg + "' under '" +
                    PathBelow(*cur, root) + "'";
            return nullptr;
        }
        if (count > 1) {
            error = "ambiguous path '" + std::string(text) + "': " + std::to_string(count) +
                    " children named '" + seg + "' under '" + PathBelow(*cur, root) + "'";
            return nullptr;
        }
        cur = found;
    }
    return cur;
}

bool ResolveReference(std::string_view text, Node& root, Node& holder, const RefSlot& slot, ObjectId& out,
                      std::string& error) {
    ParsedPath p;
    if (!ParseReferencePath(text, p, error)) return false;
    return ResolveParsedReference(p, text, root, holder, slot, out, error);
}

bool ResolveParsedReference(const ParsedPath& p, std::string_view text, Node& root, Node& holder,
                            const RefSlot& slot, ObjectId& out, std::string& error) {
    Node* node = WalkReferencePath(p, text, root, holder, error);
    if (!node) return false;
    if (slot.isNode) {
        if (!p.typePick.empty()) {
            error = "wrong kind: '" + std::string(text) + "' picks a component, but the field holds a node";
            return false;
        }
        out = node->Id();
        return true;
    }
    std::vector<Component*> cands = slot.candidates ? slot.candidates(*node) : std::vector<Component*>{};
    // A destroyed component must neither be chosen nor make the remaining one look ambiguous.
    std::erase_if(cands, [](Component* c) { return c->IsDestroyed(); });
    auto where = [&] { return "'" + PathBelow(*node, root) + "'"; };
    if (!p.typePick.empty()) {
        std::vector<Component*> picked;
        // Separates a component of the named type that the slot does not accept from a node that
        // has no such component, as the two get different messages.
        bool anyOfType = false;
        for (auto& c : node->Components()) {
            if (c->IsDestroyed() || p.typePick != c->TypeName()) continue;
            anyOfType = true;
            if (slot.accepts && slot.accepts(*c)) picked.push_back(c.get());
        }
        if (picked.empty()) {
            // RectTransform is exempt from the registry test, so when it is absent the message
            // says the node lacks it, not that the type is unknown.
            if (anyOfType)
                error = "wrong kind: the " + p.typePick + " on " + where() + " is not a " + slot.typeName;
            else if (!TypeRegistry::Get().Find(p.typePick) && p.typePick != "RectTransform")
                error = "unknown type '" + p.typePick + "' in '" + std::string(text) + "'";
            else
                error = "unresolved path '" + std::string(text) + "': " + where() + " has no " + p.typePick;
            return false;
        }
        // The picked components go through the same count tests below, so two of the named type on
        // one node are still ambiguous; the '#Type' hint is then left out because a type was
        // already given.
        cands = std::move(picked);
    }
    if (cands.empty()) {
        error = "unresolved path '" + std::string(text) + "': " + where() + " has no " + slot.typeName;
        return false;
    }
    if (cands.size() > 1) {
        std::string names;
        for (Component* c : cands) names += std::string(names.empty() ? "" : ", ") + c->TypeName();
        error = "ambiguous component: " + where() + " has " + std::to_string(cands.size()) +
                " components that fit " + slot.typeName + " (" + names + ")" +
                (p.typePick.empty() ? "; pick one with '#Type'" : "");
        return false;
    }
    out = cands.front()->Id();
    return true;
}

}  // namespace engine
