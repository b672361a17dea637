/*
 * Moves the tool through one record's hit: onto the settle point, on to the end point, then back
 * to the player. SnapTo and MoveToEnd report their landing through a callback, which is where the
 * caller continues its sequence.
 */
#include "game/core/dragface/RecordListHit.h"

#include "engine/tween/Tween.h"

namespace MorviTransform {

void RecordListHit::SnapTo(RyxDrag::DragByInterface* tool, const engine::RectTransform* point,
                           std::optional<float> scale, std::optional<float> angleZ,
                           std::function<void()> then) {
    if (!tool) return;
    // Without a settle point the tool stays where it is but still turns and scales, and the
    // callback still follows. Without a tool nothing runs, the callback included.
    const engine::Vector3 target = point ? point->position() : tool->Transform().position();
    Snap(tool, target, angleZ, std::move(then));
    // Snap kills the tool's tweens before it starts its own: the scale joins after it.
    if (scale) engine::Tween::Scale(&tool->Transform(), *scale, kSnapDuration);
}

void RecordListHit::MoveToEnd(RyxDrag::DragByInterface* tool, const engine::RectTransform* end, float seconds,
                              std::function<void()> then) {
    if (!tool || !end) {
        // A missing tool or end point counts as landed at once, so the caller's sequence does not
        // stall.
        if (then) then();
        return;
    }
    engine::Tween::Kill(&tool->Transform());
    engine::Tween::Move(&tool->Transform(), end->position(), seconds)
        .OnComplete([self = engine::Ref<RecordListHit>(this), then = std::move(then)] {
            if (self && then) then();
        });
}

void RecordListHit::GiveBack(RyxDrag::DragByInterface* tool, std::optional<float> restAngleZ) {
    if (!tool) return;
    tool->GetNode().SetActive(true);
    if (restAngleZ) engine::Tween::LocalRotateZ(&tool->Transform(), *restAngleZ, kSnapDuration);
    tool->ResetPosition(true, nullptr);
}

}  // namespace MorviTransform
