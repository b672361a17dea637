/*
 * Supplies the shared moves of a drag step: bringing a tool in, snapping it to a target, sending
 * it away, and looping the hint hand. Dragging is switched off before a tool is tweened in or
 * snapped, so the player and the tween do not both move it. Follow-up work runs from the tween's
 * completion callback. Missing optional references, such as the hand, a sound or the character,
 * turn the matching call into a no-op.
 */
#include "game/core/dragface/DragInterfaceStep.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform {

void DragInterfaceStep::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_tfPathList", _tfPathList);
    v.Field("_tfHand", _tfHand);
    v.Field("_moveTime", _moveTime, 1.0f);
}

void DragInterfaceStep::OnDestroy() {
    // The hand's path loops without end, so it has to be stopped here.
    if (_tfHand) engine::Tween::Kill(_tfHand.Get());
}

bool DragInterfaceStep::Hits(const engine::RectTransform* a, const engine::RectTransform* b) {
    // Null counts as a miss, which lets FirstHit step over list entries that have no rectangle.
    if (!a || !b) return false;
    return ItemHelper::IsOverlapping(a, b, true);
}

void DragInterfaceStep::EnterTool(RyxDrag::DragByInterface* tool, std::function<void()> ready,
                                  MoveDirection direction, float offset) {
    if (!tool) return;
    tool->SetActiveDrag(false);
    tool->GetNode().SetActive(true);
    // The callback runs after the slide, when the tool may already be destroyed; the Ref lets it
    // notice that, where a raw pointer would dangle.
    engine::Ref<RyxDrag::DragByInterface> ref(tool);
    SlideIn(
        &tool->Transform(),
        [ref, ready = std::move(ready)] {
            if (!ref) return;
            ref->SetActiveDrag(true);
            // Recorded only on arrival, because before that the tool is still on its way in. It
            // precedes ready, so the step's own code already finds the reset position set.
            ref->SetInitPosition();
            if (ready) ready();
        },
        direction, offset);
}

void DragInterfaceStep::SlideIn(engine::RectTransform* item, std::function<void()> ready,
                                MoveDirection direction, float offset) {
    ItemHelper::PlayMoveInAnimation(item, direction, offset, kEnterDuration, std::move(ready));
}

void DragInterfaceStep::LeaveTool(engine::RectTransform* tool, MoveDirection direction, float offset,
                                  std::function<void()> onLeft) {
    ItemHelper::PlayMoveOutAnimation(tool, direction, offset, kLeaveDuration, std::move(onLeft));
}

void DragInterfaceStep::LeaveTool(RyxDrag::DragByInterface* tool, MoveDirection direction, float offset,
                                  std::function<void()> onLeft) {
    if (tool) LeaveTool(&tool->Transform(), direction, offset, std::move(onLeft));
}

void DragInterfaceStep::Snap(RyxDrag::DragByInterface* tool, engine::Vector3 worldPoint,
                             std::optional<float> angleZ, std::function<void()> then) {
    if (!tool) return;
    tool->SetActiveDrag(false);
    // With its callbacks gone, the tool can no longer report a begin, drag or end to the step
    // during the snap.
    tool->RemoveAllEvent();
    engine::RectTransform* rt = &tool->Transform();
    // Stops a slide or return still moving the tool. It must come before the new tweens, which
    // target the same rectangle and would be killed too.
    engine::Tween::Kill(rt);
    // Without an angle the tool keeps its present rotation. The turn lasts as long as the move, so
    // both are finished when the follow-up action runs.
    if (angleZ) engine::Tween::LocalRotateZ(rt, *angleZ, kSnapDuration);
    engine::Tween::Move(rt, worldPoint, kSnapDuration).OnComplete([then = std::move(then)] {
        if (then) then();
    });
}

void DragInterfaceStep::SetupHand() {
    if (!_tfHand || _tfPathList.empty()) return;
    std::vector<engine::Vector3> points;
    points.reserve(_tfPathList.size());
    for (const auto& p : _tfPathList)
        if (p) points.push_back(p->position());
    // The list may hold nothing but null entries, and front() on an empty vector is undefined.
    if (points.empty()) return;
    // Calling this again replaces the running path instead of adding a second one on the same
    // hand.
    engine::Tween::Kill(_tfHand.Get());
    _tfHand->SetPosition(points.front());
    engine::Node* hand = &_tfHand->GetNode();
    engine::Tween::Path(_tfHand.Get(), points, _moveTime, engine::PathType::Linear, kPathResolution)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnStart([hand] { hand->SetActive(true); });
}

void DragInterfaceStep::HideHand() {
    if (!_tfHand) return;
    // Killed even when the hand is inactive, since a path that has not started yet would show it
    // again from OnStart.
    engine::Tween::Kill(_tfHand.Get());
    if (_tfHand->GetNode().ActiveSelf()) _tfHand->GetNode().SetActive(false);
}

bool DragInterfaceStep::IsHandShown() const {
    return _tfHand && _tfHand->GetNode().ActiveSelf();
}

engine::WaitAwaiter DragInterfaceStep::Wait(float seconds) const {
    return FrameWaitHelpers::Wait(this, seconds);
}

void DragInterfaceStep::Vibrate(int milliseconds) {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(milliseconds);
}

void DragInterfaceStep::PlaySound(const engine::Ref<MorviSound>& sound) {
    if (sound) sound->Play();
}

void DragInterfaceStep::StopSound(const engine::Ref<MorviSound>& sound) {
    if (sound) sound->Stop();
}

engine::TrackEntry DragInterfaceStep::SetCharacter(const std::string& animation, bool loop) {
    if (!_skeletonGraphic) return {};
    return SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), animation, loop);
}

engine::TrackEntry DragInterfaceStep::QueueCharacter(const std::string& animation, bool loop) {
    if (!_skeletonGraphic) return {};
    return SpineHelper::SpineHelper::AddAnimation(_skeletonGraphic.Get(), animation, loop);
}

}  // namespace MorviTransform
