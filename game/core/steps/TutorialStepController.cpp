/*
 * Gives tutorial steps a looping hand and a temporary tap blocker. Both run on _moveTime, so a
 * derived step that starts them together unblocks taps as the hand ends its first pass.
 */
#include "game/core/steps/TutorialStepController.h"

#include "engine/tween/Tween.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace RyxCommon {

void TutorialStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_tfPathList", _tfPathList);
    v.Field("tfHand", tfHand);
    v.Field("_moveTime", _moveTime, 1.0f);
    v.Field("goPreventClick", goPreventClick);
}

void TutorialStepController::SetupHand() {
    if (!tfHand || _tfPathList.empty()) return;
    std::vector<engine::Vector3> points;
    points.reserve(_tfPathList.size());
    // Unset entries are skipped; if none is left, the hand is neither moved nor shown.
    for (const auto& p : _tfPathList)
        if (p) points.push_back(p->position());
    if (points.empty()) return;
    tfHand->SetPosition(points.front());
    engine::Node* hand = &tfHand->GetNode();
    // The callback holds a raw node pointer, and OnDestroy kills the tween that owns it.
    engine::Tween::Path(tfHand.Get(), points, _moveTime, engine::PathType::Linear, kPathResolution)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnStart([hand] { hand->SetActive(true); });
}

engine::Task TutorialStepController::WaitPreventClick() {
    if (goPreventClick) goPreventClick->SetActive(true);
    co_await FrameWaitHelpers::Wait(this, _moveTime);
    if (goPreventClick) goPreventClick->SetActive(false);
}

void TutorialStepController::OnDestroy() {
    // The path loops forever, so it would not end by itself.
    if (tfHand) engine::Tween::Kill(tfHand.Get());
}

}  // namespace RyxCommon
