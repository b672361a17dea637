/*
 * Runs a hand along a list of points and, on a separate timer, reveals a panel. OnPlayTutorialHand
 * reads the world positions once, starts the endless tween and then the waiting task. The two are
 * tied just by _moveTime, which serves as both the length of a pass and the wait.
 */
#include "game/core/hands/TutotialPos.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/framework/ui/FrameWorkUtility.h"

ENGINE_REGISTER_COMPONENT(TutotialPos)

void TutotialPos::Fields(engine::FieldVisitor& v) {
    v.Field("_tfPathList", _tfPathList);
    v.Field("_tfHand", _tfHand);
    v.Field("_moveTime", _moveTime, 1.0f);
    v.Field("_canvasGroup", _canvasGroup);
    v.Method("OnPlayTutorialHand", &TutotialPos::OnPlayTutorialHand);
    v.Method("OnHide", &TutotialPos::OnHide);
}

void TutotialPos::OnPlayTutorialHand() {
    GetNode().SetActive(true);
    std::vector<engine::Vector3> waypoints;
    for (const auto& p : _tfPathList)
        if (p) waypoints.push_back(p->position());
    if (!_tfHand || waypoints.empty()) {
        engine::Log::Error("TutotialPos: no hand or no path points on " + Path());
        return;
    }
    _tfHand->GetNode().SetActive(true);
    _tfHand->SetPosition(waypoints.front());
    // The callback tests its own Ref, as the hand may be gone when the tween starts.
    engine::Ref<engine::RectTransform> hand = _tfHand;
    _tutorialHand = engine::Tween::Path(_tfHand, waypoints, _moveTime, engine::PathType::Linear, 10)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .OnStart([hand] {
                            if (hand) hand->GetNode().SetActive(true);
                        });
    engine::StartTask(this, ShowPanelAfterOnePass());
}

engine::Task TutotialPos::ShowPanelAfterOnePass() {
    // With _moveTime 1 the panel appears after about one second, as the first pass ends.
    co_await FrameWaitHelpers::Wait(this, _moveTime);
    if (_canvasGroup) FrameWorkUtility::SetActive(_canvasGroup.Get(), true, 0);
}

void TutotialPos::OnHide() {
    _tutorialHand.Kill();
    GetNode().SetActive(false);
}
