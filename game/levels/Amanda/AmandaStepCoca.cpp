/*
 * Starts the animation, two delayed sounds, the progress tween and a coroutine together, and the
 * coroutine's own timer ends the step.
 */
#include "game/levels/Amanda/AmandaStepCoca.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepCoca)

using H = MonsterStepHelpers;

void AmandaStepCoca::Begin() {
    GrellTransformStepController::Begin();
    PureCoke();
}

void AmandaStepCoca::PureCoke() {
    PlayAnimation("coca");
    After(0.25f, [] { H::PlaySound(AudioType::Amanda_Coca_Shaking); });
    After(3.0f, [] { H::PlaySound(AudioType::Amanda_Coca_Falling); });
    TweenProgress(0, 100, 2.0f, 3.0f);
    engine::StartTask(this, PureCokeRoutine());
}

engine::Task AmandaStepCoca::PureCokeRoutine() {
    // Must outlast the bar: 3 s of delay plus 2 s of filling end at 5 s.
    co_await engine::DelayMs(this, 6000);
    Finish();
}

void AmandaStepCoca::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"coca"});
}
