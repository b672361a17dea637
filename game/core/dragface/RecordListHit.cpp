#include "game/core/dragface/RecordListHit.h"

#include "engine/tween/Tween.h"

namespace MorviTransform {

void RecordListHit::SnapTo(RyxDrag::DragByInterface* tool, const engine::RectTransform* point,
                           std::optional<float> scale, std::optional<float> angleZ,
                           std::function<void()> then) {
    if (!tool) return;
    const engine::Vector3 target = point ? point->position() : tool->Transform().position();
    Snap(tool, target, angleZ, std::move(then));
    // Snap kills the tool's tweens before it starts its own: the scale joins after it.
    if (scale) engine::Tween::Scale(&tool->Transform(), *scale, kSnapDuration);
}

}  // namespace MorviTransform
