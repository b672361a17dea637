/*
 * Links the pin step to the maze and plays the ending. The pin step's event swaps the character
 * for the maze; the maze's Solved event starts one coroutine that brings the character back and
 * steps through its animations. OnDoneLevel closes the loop, since StepPinController listens to it
 * to complete the step.
 */
#include "game/levels/Hat/StepMaze.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Hat/StepPinController.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(StepMaze)

using Spine = SpineHelper::SpineHelper;

void StepMaze::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneLevel", OnDoneLevel);
    v.Field("_characterHat", _characterHat);
    v.Field("_soundController", _soundController);
    v.Field("_stepPinController", _stepPinController);
    v.Field("_maze", _maze);
}

void StepMaze::Start() {
    if (_listening) return;
    _listening = true;
    if (_stepPinController) _stepPinController->OnDoneStepPin.AddListener(this, &StepMaze::OnDoneStepPin);
    if (_maze) _maze->Solved.Add(this, &StepMaze::OnDone);
}

void StepMaze::OnDoneStepPin() {
    if (_characterHat) _characterHat->GetNode().SetActive(false);
    if (_maze) _maze->Show();
}

void StepMaze::OnDone() {
    // Lets only the first Solved start the ending; a second run would overlap the sounds and
    // invoke OnDoneLevel twice.
    if (_solved) return;
    _solved = true;
    engine::StartTask(this, SetAnimationCharacter());
}

engine::Task StepMaze::SetAnimationCharacter() {
    co_await FrameWaitHelpers::Wait(this, kReturnDelay);
    if (_soundController) _soundController->Play("Claw_Move", false);
    if (_characterHat) _characterHat->GetNode().SetActive(true);
    Spine::SetAnimation(_characterHat.Get(), "idle9", false);
    co_await FrameWaitHelpers::Wait(this, kCraneDelay);
    Spine::SetAnimation(_characterHat.Get(), "crane3", false);
    // Not awaited: it fires 1.8 s into the 2.7 s wait below, so 0.9 s before "final".
    engine::Tween::DelayedCall(kVibrationDelay, [] { Companion::Vibrate(100); }).SetId("GAMEPLAY");
    co_await FrameWaitHelpers::Wait(this, kFinalDelay);
    Spine::SetAnimation(_characterHat.Get(), "final", true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Hat1", true);
    co_await FrameWaitHelpers::Wait(this, kDoneDelay);
    // Reached 0.1 + 0.5 + 2.7 + 9.6 = 12.9 s after the maze was solved.
    OnDoneLevel.Invoke();
}
