/*
 * Runs the step as a chain of callbacks and timed tasks: the can's drag, the snap, the hold on the
 * water object, the end of the watering animation, the maze, the offer and the final. Play
 * attaches the skeleton and maze handlers, and each stage starts the next one. The handlers are
 * kept as tokens where 0 means not attached, so Play does not attach one twice and the removers
 * can run more than once.
 */
#include "game/levels/Green/WateringCanStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Green::WateringCanStep {

ENGINE_REGISTER_COMPONENT(WateringCanStepController)

void WateringCanStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_finalSound", _finalSound);
    v.Field("_wateringSound", _wateringSound);
    v.Field("_wateringCan", _wateringCan);
    v.Field("_wateringObject", _wateringObject);
    v.Field("_rectWateringArea", _rectWateringArea);
    v.Field("_rectHead", _rectHead);
    v.Field("_fxShower", _fxShower);
    v.Field("_wateringAnimationName", _wateringAnimationName);
    v.Field("_idleAnimationName", _idleAnimationName);
    v.Field("_maze", _maze);
    v.Field("_adsSprite", _adsSprite);
    v.Field("_goCircle", _goCircle);
}

void WateringCanStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeWateringCanEvent();
}

void WateringCanStepController::SubcribeWateringCanEvent() {
    if (_wateringCan)
        _wateringCan->SetCallbackWithAction([this] { HideHand(); }, [this] { OnCanDrag(); },
                                            [this] {
                                                if (_wateringCan) _wateringCan->ResetPosition(true, nullptr);
                                            });
}

void WateringCanStepController::Play() {
    if (_goCircle) _goCircle->SetActive(true);
    _offer.Prepare(_adsSprite);
    if (_wateringObject) {
        // The water object stays hidden and undraggable until the can has snapped; the callback
        // given to Snap in OnCanDrag turns both on.
        _wateringObject->GetNode().SetActive(false);
        _wateringObject->SetActiveDrag(false);
    }
    EnterTool(_wateringCan.Get(), [this] { OnCanArrived(); });
    if (_skeletonGraphic && !_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnAnimationEvent(entry, e); },
            this);
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnSolved(); }, this);
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
}

void WateringCanStepController::OnCanArrived() {
    // The entrance has switched the can's dragging on and made its arrival place its reset
    // position; the water's draggable stands in the can's place and gets its own.
    if (_wateringObject) _wateringObject->SetInitPosition();
    _paused.SetAndPause(_skeletonGraphic.Get(), _wateringAnimationName);
    if (_skeletonGraphic) {
        engine::TrackEntry idle =
            _skeletonGraphic->AnimationState().SetAnimation(1, _idleAnimationName, true);
        // Without a mix time the idle shows at once instead of blending in over the paused
        // watering pose.
        if (idle) idle->SetMixDuration(0);
    }
    SetupHand();
}

void WateringCanStepController::OnCanDrag() {
    HideHand();
    // This runs on every drag frame, and _isSnapped keeps later frames with the spout still over
    // the head from starting the snap again.
    if (_isSnapped || !_wateringCan || !Hits(_wateringCan->RectDetect(), _rectHead.Get())) return;
    _isSnapped = true;
    if (_goCircle) _goCircle->SetActive(false);
    // Without a watering area the can keeps its place and only turns to kCanAngle.
    const engine::Vector3 to =
        _rectWateringArea ? _rectWateringArea->position() : _wateringCan->Transform().position();
    Snap(_wateringCan.Get(), to, kCanAngle, [self = engine::Ref<WateringCanStepController>(this)] {
        if (!self || !self->_wateringObject) return;
        // The callbacks are set before the object is shown and made draggable, so the first press
        // already finds them. The drag callback is null because only press and release matter:
        // moving the water changes nothing.
        self->_wateringObject->SetCallbackWithAction([s = self.Get()] { s->ContinuePrickAnimation(); },
                                                     nullptr, [s = self.Get()] { s->PlayIdle(); });
        self->_wateringObject->GetNode().SetActive(true);
        self->_wateringObject->SetActiveDrag(true);
    });
}

void WateringCanStepController::ContinuePrickAnimation() {
    PlaySound(_wateringSound);
    if (_fxShower) {
        _fxShower->GetNode().SetActive(true);
        _fxShower->Play();
    }
    _paused.Continue();
}

void WateringCanStepController::PlayIdle() {
    StopSound(_wateringSound);
    // Particles already emitted live out their time here, so the shower tails off on release;
    // OnAnimationComplete clears them at once instead.
    if (_fxShower) _fxShower->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    _paused.Pause(_idleAnimationName);
    // The water object goes back to the position stored in OnCanArrived, so the next hold starts
    // from the same place.
    if (_wateringObject) _wateringObject->ResetPosition(0.0f, nullptr);
}

void WateringCanStepController::OnAnimationComplete(engine::TrackEntry entry) {
    // Complete also fires at the end of each loop of the idle on track 1, so the name picks out
    // the watering animation.
    if (!entry || entry->AnimationName() != _wateringAnimationName) return;
    // Detached before the rest, so a later completion cannot start the maze a second time.
    RemoveCompleteHandler();
    if (_wateringObject) {
        // Dragging and callbacks both go, because a finger may still be down: its release would
        // call PlayIdle and bring the idle back over "idle11".
        _wateringObject->SetActiveDrag(false);
        _wateringObject->RemoveAllEvent();
    }
    if (_fxShower) {
        _fxShower->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        _fxShower->Clear();
    }
    if (_wateringCan) _wateringCan->GetNode().SetActive(false);
    SetCharacter("idle11", true);
    StopSound(_wateringSound);
    engine::StartTask(this, ShowMazeRoutine());
}

engine::Task WateringCanStepController::ShowMazeRoutine() {
    co_await Wait(kBeforeMaze);
    // The fade is not awaited, so the maze shows as the 0.3 s fade begins, not after it.
    if (engine::CanvasGroup* group = CharacterCanvasGroup()) engine::Tween::Fade(group, 0, kFadeTime);
    if (_maze) _maze->Show();
}

void WateringCanStepController::OnSolved() {
    LeaveSolved();
    // The character is fully visible 0.5 + 0.3 = 0.8 s after the solve, while PerformAfterMaze
    // starts its animation without waiting for the fade.
    if (engine::CanvasGroup* group = CharacterCanvasGroup())
        engine::Tween::Fade(group, 1, kFadeTime).SetDelay(kFadeInDelay);
    PerformAfterMaze();
}

void WateringCanStepController::PerformAfterMaze() {
    SetCharacter("crane", false);
    engine::StartTask(this, OfferRoutine());
}

engine::Task WateringCanStepController::OfferRoutine() {
    co_await Wait(kOfferAfterCrane);
    _offer.Show();
}

void WateringCanStepController::OnAcceptWatchAds() {
    // The flag records the answer for IsWatchingAds. Both answers lead to PerformFinal; accepting
    // adds the delay that gives "smile_ad" its time on screen.
    _isWatchingAds = true;
    SetCharacter("smile_ad", false);
    engine::StartTask(this, PerformFinal(kSmileBeforeFinal));
}

void WateringCanStepController::OnRefuseWatchAds() {
    _isWatchingAds = false;
    engine::StartTask(this, PerformFinal(0));
}

engine::Task WateringCanStepController::PerformFinal(float delay) {
    // A zero delay skips the wait altogether. The step thus completes about 9.6 s after a refusal
    // and 1.5 + 9.6 = 11.1 s after an acceptance.
    if (delay > 0) co_await Wait(delay);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    PlaySound(_finalSound);
    SetCharacter("final", true);
    co_await Wait(kFinalWait);
    CompleteStep();
}

void WateringCanStepController::OnAnimationEvent(engine::TrackEntry, const engine::EventData& e) {
    // The event handler stays attached after the watering ends, until CompleteStep or OnDestroy,
    // so a "sound" event in a later character animation vibrates too.
    if (e.name == "sound") Vibrate(100);
}

engine::CanvasGroup* WateringCanStepController::CharacterCanvasGroup() const {
    // Null without a skeleton or a canvas group on its node; the callers then skip the fade and go
    // on with the maze or the ending.
    return _skeletonGraphic ? _skeletonGraphic->GetNode().GetComponent<engine::CanvasGroup>() : nullptr;
}

void WateringCanStepController::RemoveCompleteHandler() {
    if (_skeletonGraphic && _completeHandler)
        _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
}

void WateringCanStepController::RemoveEventHandler() {
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
}

void WateringCanStepController::LeaveSolved() {
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
}

void WateringCanStepController::CompleteStep() {
    // Once the step counts as completed, a further call returns here and neither the can nor the
    // base is handled again.
    if (IsStepCompleted()) return;
    RemoveEventHandler();
    RemoveCompleteHandler();
    if (_wateringCan) {
        _wateringCan->SetActiveDrag(false);
        _wateringCan->RemoveAllEvent();
        LeaveTool(_wateringCan.Get());
    }
    DragInterfaceStep::CompleteStep();
}

void WateringCanStepController::OnDestroy() {
    // The offer and the handlers call back into this step, so they are let go before the base
    // tears it down.
    _offer.Leave();
    RemoveEventHandler();
    RemoveCompleteHandler();
    LeaveSolved();
    DragInterfaceStep::OnDestroy();
}

void WateringCanStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animation(_wateringAnimationName).Animation(_idleAnimationName);
    plays.Animations({"idle11", "smile_ad", "final"}).Events({"sound"});
    // Goes through the virtual method so that a derived step with its own PerformAfterMaze
    // declares its own animations instead of "crane".
    DeclareAfterMazePlays(plays);
}

}  // namespace MorviTransform::Green::WateringCanStep
