/*
 * Runs a crane sequence as a chain of animation callbacks with one tap in the middle. Play starts
 * the first clip, whose completion reveals the button; the tap handler starts the second, and
 * nested completions lead through the light clip to the idle loop and CompleteStep. The zoom and
 * the tap both move the skeleton's transform, so each kills the running tween before starting its
 * own.
 */
#include "game/levels/Tree/Step4Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/LevelVibration.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Step4Controller)

using SpineHelper::SpineHelper;

using LevelVibration::Vibrate;
using LevelVibration::VibrateDelay;

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.RequiredField("_startClawButton", _startClawButton);
    v.Field("_magicCircle", _magicCircle);
    v.Field("_soundController", _soundController);
    v.Method("OnStartClawButtonClick", &Step4Controller::OnStartClawButtonClick);
}

void Step4Controller::OnEnable() {
    StepController::OnEnable();
    if (_startClawButton)
        _startClawButton->onClick.AddListener(this, &Step4Controller::OnStartClawButtonClick);
}

void Step4Controller::OnDisable() {
    StepController::OnDisable();
    if (_startClawButton)
        _startClawButton->onClick.RemoveListener(this, &Step4Controller::OnStartClawButtonClick);
}

void Step4Controller::ZoomInCharacter() {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosY(rt, kZoomInY, kZoomInDuration);
}

void Step4Controller::Play() {
    Vibrate(100);
    if (_soundController) _soundController->Play("Claw");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane1", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            Vibrate(100);
            if (_startClawButton) _startClawButton->GetNode().SetActive(true);
        },
        this);
}

void Step4Controller::OnStartClawButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    if (_skeletonGraphic) {
        engine::RectTransform& rt = _skeletonGraphic->Transform();
        // If the zoom to -150 is still under way it is dropped here; left running, it would
        // compete with the lift to 500 for the same y.
        engine::Tween::Kill(&rt);
        engine::Tween::AnchorPosY(rt, kLiftY, kZoomDuration);
    }
    // Hidden before the clip starts, so a second tap cannot restart the sequence while "crane2"
    // plays.
    if (_startClawButton) _startClawButton->GetNode().SetActive(false);
    if (_soundController) _soundController->Play("Claw");
    // Both delays count from the tap, not from each other: the pulses come at 0.5 s and 2.2 s, 1.7
    // s apart.
    VibrateDelay(100, kFirstVibrationDelay);
    VibrateDelay(100, kSecondVibrationDelay);
    engine::TrackEntry crane = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane2", false);
    // A mix of zero cuts straight to the new clip instead of blending out of the pose before it.
    if (crane) crane->SetMixDuration(0);
    SpineHelper::OnComplete(
        crane,
        [this] {
            if (_soundController) _soundController->Play("Fairy");
            engine::TrackEntry light = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "light", false);
            // Registered inside the outer callback because the entry for "light" does not exist
            // until "crane2" has ended.
            SpineHelper::OnComplete(
                light,
                [this] {
                    if (_magicCircle) _magicCircle->SetActive(true);
                    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle5", true);
                    // Comes last, so the circle and the idle loop are in place before the step
                    // reports its end.
                    CompleteStep();
                },
                this);
        },
        this);
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // These are the clips this class sets by name above; one added to the sequence belongs here
    // too.
    plays.Animations({"crane1", "crane2", "light", "idle5"});
}

}  // namespace MorviTransform::TreeLevel
