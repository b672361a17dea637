#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { _alpha = std::isnan(a) ? 0.0f : math::Clamp01(a); }

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", _alpha);
    v.Field("interactable", _interactable);
    v.Field("blocksRaycasts", _blocksRaycasts);
    v.Field("ignoreParentGroups", _ignoreParentGroups);
    // Data may hold any number; the stored value is always clamped.
    _alpha = std::isnan(_alpha) ? 0.0f : math::Clamp01(_alpha);
}

CanvasGroup::State CanvasGroup::Combined(const Node& node) {
    State s;
    for (const Node* n = &node; n && !n->IsSceneRoot(); n = n->Parent()) {
        bool stop = false;
        for (auto& c : n->Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || g->IsDestroyed() || !g->IsEnabled()) continue;
            s.alpha *= g->_alpha;
            s.interactable = s.interactable && g->_interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->_blocksRaycasts;
            if (g->_ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return s;
}

ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
