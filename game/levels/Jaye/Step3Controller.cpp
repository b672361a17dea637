/*
 * Plays a fixed chain of crane animations in which two button taps are the only input. Play starts
 * the first animation, and each completion callback sets the next idle loop and shows the next
 * button, or completes the step. The tap handlers share _leftDone and _rightDone, which make each
 * tap count once and keep the right one from running before the left. Sounds and vibration run
 * beside the animations in a separate task, so they never hold the chain up.
 */
#include "game/levels/Jaye/Step3Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/LevelVibration.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

using LevelVibration::Vibrate;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_startClawButtonL", _startClawButtonL);
    v.Field("_startClawButtonR", _startClawButtonR);
}

void Step3Controller::OnDisable() {
    StepController::OnDisable();
    if (_startClawButtonL)
        _startClawButtonL->onClick.RemoveListener(this, &Step3Controller::OnLeftButtonClick);
    if (_startClawButtonR)
        _startClawButtonR->onClick.RemoveListener(this, &Step3Controller::OnRightButtonClick);
}

void Step3Controller::ZoomInCharacter() {
    ZoomInTo(kZoomScale, {kSkeletonX, kSkeletonY});
}

void Step3Controller::MoveSkeletonX(float x) {
    // The tween runs on its own; callers start the next animation at once and the skeleton slides
    // while it plays.
    if (_skeletonGraphic) engine::Tween::AnchorPosX(_skeletonGraphic->Transform(), x, kZoomDuration);
}

void Step3Controller::ShowButton(engine::Ref<engine::Button>& button, bool show) {
    if (button) button->GetNode().SetActive(show);
}

engine::Task Step3Controller::PlayClickSound() {
    if (_soundController) _soundController->Play("Click05");
    Vibrate(50);
    co_await FrameWaitHelpers::Wait(this, kClickGap);
    if (_soundController) _soundController->Play("Claw");
    co_await FrameWaitHelpers::Wait(this, kClickGap);
}

void Step3Controller::ListenAttach(engine::TrackEntry entry) {
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            // The entry may report other named events; only "sound2" marks the attach moment.
            if (name != "sound2") return;
            if (_soundController) _soundController->Play("Attach");
            Vibrate(100);
        },
        this);
}

void Step3Controller::Play() {
    if (_startClawButtonL) _startClawButtonL->onClick.AddListener(this, &Step3Controller::OnLeftButtonClick);
    // Both listeners are added up front, before either button is shown, and OnDisable removes
    // both.
    if (_startClawButtonR) _startClawButtonR->onClick.AddListener(this, &Step3Controller::OnRightButtonClick);
    // Started rather than awaited, so "crane1" begins at the same time as the click sound.
    engine::StartTask(this, PlayClickSound());
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane1", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle4", true);
            ShowButton(_startClawButtonL, true);
        },
        this);
}

void Step3Controller::OnLeftButtonClick() {
    // The flag is set before any other work, so a repeated click cannot restart "crane2" or add a
    // second completion callback.
    if (_leftDone) return;
    _leftDone = true;
    MoveSkeletonX(0);
    ShowButton(_startClawButtonL, false);
    engine::StartTask(this, PlayClickSound());
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane2", false);
    if (entry) entry->SetMixDuration(0);
    ListenAttach(entry);
    SpineHelper::OnComplete(
        entry,
        [this] {
            MoveSkeletonX(kSkeletonXRight);
            if (_soundController) _soundController->PlayDelay("Claw", kClawDelay);
            engine::TrackEntry next = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane3", false);
            if (next) next->SetMixDuration(0);
            // This callback hangs on the "crane3" entry, which exists only once "crane2" has
            // completed, hence the nesting. The right button therefore appears after both
            // animations have run.
            SpineHelper::OnComplete(
                next,
                [this] {
                    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle6", true);
                    ShowButton(_startClawButtonR, true);
                },
                this);
        },
        this);
}

void Step3Controller::OnRightButtonClick() {
    // Needs the left tap first: with _leftDone false the click is dropped and _rightDone stays
    // false, so a later click still counts.
    if (_rightDone || !_leftDone) return;
    _rightDone = true;
    // Brings the skeleton back from the -400 set when "crane2" completed.
    MoveSkeletonX(0);
    ShowButton(_startClawButtonR, false);
    engine::StartTask(this, PlayClickSound());
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane4", false);
    if (entry) entry->SetMixDuration(0);
    ListenAttach(entry);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle7", true);
            CompleteStep();
        },
        this);
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"crane1", "idle4", "crane2", "crane3", "idle6", "crane4", "idle7"}).Events({"sound2"});
}

}  // namespace MorviTransform::Jaye
