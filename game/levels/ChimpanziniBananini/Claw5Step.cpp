/*
 * Runs the claw step without a button: Play sets _isPlayed, starts the sound and the animation
 * chain, then starts VibrateLater beside them. The chain alone ends the step, through
 * CompleteStep, so the vibration never holds it back. ZoomInCharacter only scales the container.
 */
#include "game/levels/ChimpanziniBananini/Claw5Step.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::ChimpanziniBananini::Claw5Step {

ENGINE_REGISTER_COMPONENT(Claw5Step)

void Claw5Step::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_clawSound", _clawSound);
}

void Claw5Step::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"crane3", "idle9"});
}

void Claw5Step::ZoomInCharacter() {
    if (!_characterContainer) return;
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
}

void Claw5Step::Play() {
    if (_isPlayed) return;
    // Set before anything starts, so a second call cannot start another chain and complete the
    // step twice.
    _isPlayed = true;
    if (_clawSound) _clawSound->Play("Claw", false);
    Companion::PlayChain(
        _skeletonGraphic.Get(), {"crane3"}, "idle9", [this] { CompleteStep(); }, this);
    engine::StartTask(this, VibrateLater());
}

engine::Task Claw5Step::VibrateLater() {
    co_await FrameWaitHelpers::Wait(this, kVibrationDelay);
    Companion::Vibrate(kVibration);
}

}  // namespace MorviTransform::ChimpanziniBananini::Claw5Step
