/*
 * Feeds the seams to the scratch base step and then runs the level's ending as a chain of tasks.
 * OnScratchDone starts the farewell of the welder, which shows the maze; the maze's Solved event
 * starts the left ear, and that task ends by showing the offer. The offer's answer sets
 * _isWatchedAds and picks the way on: accepting adds the right ear first, refusing goes straight
 * to the final animation, and both end in CompleteStep. Play has to subscribe to the offer and the
 * maze before any of this, and OnDestroy undoes both.
 */
#include "game/levels/Robot/WeldingStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Robot::WeldingStep {

ENGINE_REGISTER_COMPONENT(WeldingStepController)

void WeldingStepController::DeclarePlays(SkeletonPlays& plays) const {
    ToolEffectScratchStep::DeclarePlays(plays);
    plays.Animations({"weld_done", "crane3", "idle9", "crane4", "final2", "final"});
}

void WeldingStepController::Fields(engine::FieldVisitor& v) {
    ToolEffectScratchStep::Fields(v);
    v.Field("_robotSound", _robotSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_weldingSound", _weldingSound);
    v.Field("_weldingMachine", _weldingMachine);
    v.Field("_weldingList", _weldingList);
    v.Field("_maze", _maze);
    v.Field("_adsSprite", _adsSprite);
    v.Field("_charCanvasGroup", _charCanvasGroup);
    v.Field("_rectWelding", _rectWelding);
}

engine::RectTransform* WeldingStepController::EffectHead() const {
    return _weldingMachine ? _weldingMachine->RectHead() : nullptr;
}

ToolEffectScratchStep::ScratchTarget WeldingStepController::Target(int index) const {
    // An index outside the list yields an empty target, so the element access below stays in
    // range.
    if (index < 0 || index >= TargetCount()) return {};
    const WelingInfor& seam = _weldingList[static_cast<std::size_t>(index)];
    return {seam.ScratchManager.Get(), seam.RectFX.Get(), seam.GOTutorial.Get(), seam.IdleAnimation,
            seam.WeldingAnimation};
}

void WeldingStepController::Play() {
    _adsScreen = _offer.Prepare(_adsSprite);
    EnterScratchTool();
    _offer.Listen(
        this, [this] { UIScreenAdsTool_OnAcceptWatchAds(); }, [this] { UIScreenAdsTool_OnRefuseWatchAds(); });
    // The token check keeps a second Play from adding a second handler, which would run the ending
    // twice.
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnMazeSolved(); }, this);
}

void WeldingStepController::EffectOn() {
    if (_weldingMachine) {
        if (engine::Node* spark = _weldingMachine->GOSpark()) spark->SetActive(true);
    }
    PlaySound(_weldingSound);
    if (_weldingMachine) _weldingMachine->PlayFX();
}

void WeldingStepController::EffectOff() {
    if (_weldingMachine) {
        if (engine::Node* spark = _weldingMachine->GOSpark()) spark->SetActive(false);
    }
    StopSound(_weldingSound);
    if (_weldingMachine) _weldingMachine->StopFX();
}

void WeldingStepController::OnScratchDone() {
    engine::StartTask(this, PerformWeldingDoneAnimation());
}

engine::Task WeldingStepController::PerformWeldingDoneAnimation() {
    engine::TrackEntry done = SetCharacter("weld_done", true);
    // Sound, spark and particles are stopped here directly, so they end even if the effect was
    // still on when the last seam was finished.
    StopSound(_weldingSound);
    if (_weldingMachine) {
        _weldingMachine->SetActiveDrag(false);
        // The tool's events are removed along with its dragging, so its drag handlers no longer
        // run while it leaves.
        _weldingMachine->RemoveAllEvent();
        if (engine::Node* spark = _weldingMachine->GOSpark()) spark->SetActive(false);
        _weldingMachine->StopFX();
        LeaveTool(_weldingMachine.Get(), MoveDirection::Left, kLeaveOffset,
                  [tool = engine::Ref<WeldingMachine>(_weldingMachine)] {
                      if (tool) tool->GetNode().SetActive(false);
                  });
    }
    // If the animation did not start there is no entry, the wait is 0 and the maze still comes.
    co_await Wait(done ? done->AnimationEnd() : 0.0f);
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

// Removes its own handler and zeroes the token, so the ear sequence starts once and OnDestroy does
// not remove the handler again.
void WeldingStepController::OnMazeSolved() {
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    engine::StartTask(this, PerformAttachLeftEarAnimation());
}

// Shared timing for both ears: the claw sounds for 1.387 s, stops with a vibration, rests 0.15 s,
// then sounds again while 1.8833 s pass, about 3.42 s in all.
engine::Task WeldingStepController::EarClaw() {
    PlaySound(_clawSound);
    co_await Wait(kEarClaw);
    Vibrate(kEarVibration);
    StopSound(_clawSound);
    co_await Wait(kEarPause);
    PlaySound(_clawSound);
    co_await Wait(kEarAfter);
}

engine::Task WeldingStepController::PerformAttachLeftEarAnimation() {
    // The fade runs alongside the claw: it starts after 0.5 s and ends at 0.8 s, well inside the
    // claw's 3.42 s.
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 1, kFadeTime).SetDelay(kFadeInDelay);
    SetCharacter("crane3", false);
    QueueCharacter("idle9", true);
    co_await EarClaw();
    // The task ends here; the accept or refuse handler carries the step on.
    _offer.Show();
}

void WeldingStepController::UIScreenAdsTool_OnAcceptWatchAds() {
    _isWatchedAds = true;
    engine::StartTask(this, PerformAttachRightEarAnimation());
}

void WeldingStepController::UIScreenAdsTool_OnRefuseWatchAds() {
    _isWatchedAds = false;
    engine::StartTask(this, PerformFinalAnimation());
}

engine::Task WeldingStepController::PerformAttachRightEarAnimation() {
    SetCharacter("crane4", false);
    co_await EarClaw();
    // Awaited rather than started apart, so the final animation cannot cut into the right ear's
    // claw.
    co_await PerformFinalAnimation();
}

// _isWatchedAds must be set before this runs, as it chooses between the two-eared and one-eared
// ending. The wait covers one pass of the chosen animation, or nothing if it did not start.
engine::Task WeldingStepController::PerformFinalAnimation() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    engine::TrackEntry final = SetCharacter(_isWatchedAds ? "final2" : "final", true);
    PlaySound(_robotSound);
    co_await Wait(final ? final->AnimationEnd() : 0.0f);
    CompleteStep();
}

// The offer and the maze hold callbacks that use this controller, so both are let go before the
// base is torn down.
void WeldingStepController::OnDestroy() {
    _offer.Leave();
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    ToolEffectScratchStep::OnDestroy();
}

}  // namespace MorviTransform::Robot::WeldingStep
