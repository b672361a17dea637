/*
 * Plays a timed step that fills the first half of the jaw bar, with a coroutine giving the cues
 * and ending the step beside the tween.
 */
#include "game/levels/Amanda/AmandaStepUpperJaw.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepUpperJaw)

using H = MonsterStepHelpers;

void AmandaStepUpperJaw::Begin() {
    GrellTransformStepController::Begin();
    BreakUpperJaw();
}

void AmandaStepUpperJaw::BreakUpperJaw() {
    PlayAnimation("door");
    // Ends at 50 because AmandaStepLowerJaw starts its tween there; change both together.
    TweenProgress(0, 50, 5.0f).SetEase(engine::Ease::Linear);
    engine::StartTask(this, BreakUpperJawRoutine());
}

engine::Task AmandaStepUpperJaw::BreakUpperJawRoutine() {
    co_await FrameWaitHelpers::Wait(this, 1.0f);
    H::Vibrate();
    H::PlaySound(AudioType::Amanda_Door);
    // 1 + 4.5 gives 5.5 s, half a second after the tween ends.
    co_await FrameWaitHelpers::Wait(this, 4.5f);
    Finish();
}

void AmandaStepUpperJaw::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"door"});
}
