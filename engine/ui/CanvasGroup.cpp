#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    _alpha = std::isnan(a) ? 0.0f : math::Clamp01(a);
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", _alpha);
    v.Field("interactable", _interactable);
    v.Field("blocksRaycasts", _blocksRaycasts);
    v.Field("ignoreParentGroups", _ignoreParentGroups);
    // Data may hold any number; the stored value is always clamped.
    _alpha = std::isnan(_alpha) ? 0.0f : math::Clamp01(_alpha);
}

// Every enabled group from the node up to its scene root, nearest first.
void CanvasGroup::CollectLinks(const Node& node, Links& out) {
    out.clear();
    for (const Node* n = &node; n && !n->IsSceneRoot(); n = n->Parent()) {
        if (!n->MayHaveKinds(ComponentKind::CanvasGroup)) continue;
        for (auto& c : n->Components()) {
            if (!(c->Kinds() & ComponentKind::CanvasGroup)) continue;
            auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->IsDestroyed() && g->IsEnabled()) out.emplace_back(g, n);
        }
    }
}

// Combines the groups up to the node holding the first that ignores its parents (all groups of
// that node count).
CanvasGroup::State CanvasGroup::Evaluate(const Links& links) {
    State s;
    const Node* stopAfter = nullptr;
    for (const auto& [g, n] : links) {
        if (stopAfter && n != stopAfter) break;
        s.alpha *= g->_alpha;
        s.interactable = s.interactable && g->_interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->_blocksRaycasts;
        if (g->_ignoreParentGroups) stopAfter = n;
    }
    return s;
}

CanvasGroup::State CanvasGroup::Combined(const Node& node) {
    Links links;
    CollectLinks(node, links);
    return Evaluate(links);
}

CanvasGroup::State CanvasGroup::Chain::Combined(const Node& node) {
    const std::uint64_t version = World::Get().StructureVersion();
    if (_node != &node || _version != version) {
        CollectLinks(node, _links);
        _node = &node;
        _version = version;
    }
    return Evaluate(_links);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
