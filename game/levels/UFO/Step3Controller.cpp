/*
 * Plays a crane sequence in which a tap starts each clip after the first. Play runs the opening
 * clip and shows a button; the tap handler hides the button and picks clip and sounds from
 * _currentSubStep, and OnSubStepComplete sets the idle loop, moves the sub-step on and shows the
 * next button. The order is RemoveBrain, PutNewBrain, PutNewHead, and the last one completes the
 * step.
 */
#include "game/levels/UFO/Step3Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/LevelVibration.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

using LevelVibration::Vibrate;
using LevelVibration::VibrateDelay;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_startClawButton", _startClawButton);
    v.Field("_lineScratchCard", _lineScratchCard);
    v.Method("OnStarClawButtonClick", &Step3Controller::OnStarClawButtonClick);
}

void Step3Controller::OnEnable() {
    StepController::OnEnable();
    // The buttons share one handler, which goes by _currentSubStep and not by which button was
    // tapped.
    for (auto& button : _startClawButton)
        if (button) button->onClick.AddListener(this, &Step3Controller::OnStarClawButtonClick);
}

void Step3Controller::OnDisable() {
    StepController::OnDisable();
    for (auto& button : _startClawButton)
        if (button) button->onClick.RemoveListener(this, &Step3Controller::OnStarClawButtonClick);
}

void Step3Controller::ZoomInCharacter() {
    if (!_characterContainer) return;
    // Ends an earlier tween on the container, so that two do not write its scale at once.
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}

void Step3Controller::ShowButton(int index, bool show) {
    // A bad index or an empty slot is logged and skipped: with two buttons assigned, index 2 stops
    // here and nothing is shown.
    if (index < 0 || index >= static_cast<int>(_startClawButton.size()) || !_startClawButton[index]) {
        engine::Log::Error("Step3Controller: no claw button " + std::to_string(index) + " on " + Path());
        return;
    }
    _startClawButton[index]->GetNode().SetActive(show);
}

void Step3Controller::Play() {
    if (_soundController) _soundController->Play("Claw");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane1", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle5", true);
            ShowButton(_currentSubStepIndex(), true);
        },
        this);
}

void Step3Controller::OnStarClawButtonClick() {
    Vibrate(100);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOnceShot(AudioType::Click);
    if (_soundController) _soundController->Play("Claw");
    // Hidden before the clip starts, so a second tap cannot start the same sub-step again while it
    // plays.
    ShowButton(_currentSubStepIndex(), false);

    // Copied so that the callbacks below keep the sub-step this tap began, whatever the member
    // holds by the time they run.
    const SubStep subStep = _currentSubStep;
    const char* animation = "crane2";
    switch (subStep) {
        case SubStep::RemoveBrain:
            // A second pulse, 0.5 s after the one at the top of the handler; the delayed sound
            // below also counts from the tap, at 1.75 s.
            VibrateDelay(100, 0.5f);
            if (_soundController) _soundController->PlayDelay("PutDownBrain", 1.75f);
            animation = "crane2";
            break;
        case SubStep::PutNewBrain:
            if (_soundController) _soundController->PlayDelay("OpenCan", 1.8f);
            animation = "crane3";
            break;
        case SubStep::PutNewHead:
            animation = "crane4";
            break;
    }
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), animation, false);
    if (entry) entry->SetMixDuration(0);
    // These sounds wait for an event in the clip itself, unlike the delayed ones above, which run
    // on fixed times from the tap.
    SpineHelper::OnSoundEvent(
        entry,
        [this, subStep] {
            Vibrate(100);
            // Checked after the vibration, which does not need the sound controller and is felt
            // even without one.
            if (!_soundController) return;
            switch (subStep) {
                case SubStep::RemoveBrain:
                    _soundController->Play("PutDownBrain");
                    // Counts from the sound event: if that came 1 s into the clip, "Bubble" would
                    // follow at about 3 s.
                    _soundController->PlayDelay("Bubble", 2.0f);
                    break;
                case SubStep::PutNewBrain:
                    _soundController->Play("PutDownBrain");
                    break;
                case SubStep::PutNewHead:
                    _soundController->Play("PutDownHead");
                    break;
            }
        },
        this);
    SpineHelper::OnComplete(
        entry, [this, subStep] { OnSubStepComplete(subStep); }, this);
}

void Step3Controller::OnSubStepComplete(SubStep subStep) {
    switch (subStep) {
        case SubStep::RemoveBrain:
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle8", true);
            // Moved on before the next button shows, because the tap reads it to choose the clip:
            // button 1 then plays "crane3", and button 2 "crane4".
            _currentSubStep = SubStep::PutNewBrain;
            ShowButton(1, true);
            break;
        case SubStep::PutNewBrain:
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle10", true);
            _currentSubStep = SubStep::PutNewHead;
            ShowButton(2, true);
            break;
        case SubStep::PutNewHead:
            // The card is switched on before CompleteStep, so it is already active when the step
            // ends.
            if (_lineScratchCard) _lineScratchCard->SetActive(true);
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle12", true);
            CompleteStep();
            break;
    }
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"crane1", "idle5", "idle8", "idle10", "idle12"});
}

}  // namespace MorviTransform::UFO
