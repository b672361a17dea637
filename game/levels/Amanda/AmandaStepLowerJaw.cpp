/*
 * Plays a timed step in which one coroutine gives the cues in order and ends the step, while the
 * progress tween runs beside it on its own clock.
 */
#include "game/levels/Amanda/AmandaStepLowerJaw.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepLowerJaw)

using H = MonsterStepHelpers;

void AmandaStepLowerJaw::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_normalLowerJaw", _normalLowerJaw);
}

void AmandaStepLowerJaw::Begin() {
    GrellTransformStepController::Begin();
    PlayBreakLowerJawAnimation();
}

void AmandaStepLowerJaw::PlayBreakLowerJawAnimation() {
    PlayAnimation("door2");
    TweenProgress(50, 100, 5.0f).SetEase(engine::Ease::Linear);
    engine::StartTask(this, BreakLowerJawRoutine());
}

engine::Task AmandaStepLowerJaw::BreakLowerJawRoutine() {
    co_await FrameWaitHelpers::Wait(this, 1.0f);
    H::Vibrate();
    H::PlaySound(AudioType::Amanda_Door);
    co_await FrameWaitHelpers::Wait(this, 2.5f);
    // Each wait counts from the end of the one before, so 1 + 2.5 gives 3.5 s here. Changing the
    // first wait also moves this cue and the finish.
    SetShown(_normalLowerJaw.Get(), true);
    co_await FrameWaitHelpers::Wait(this, 2.5f);
    Finish();
}

void AmandaStepLowerJaw::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"door2"});
}
