/*
 * Plays a timed fan scene without input: Begin starts the animation, sound, vibration and closing
 * task together, and the task alone ends the step.
 */
#include "game/levels/Sheep/SheepStepFan.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(SheepStepFan)

using H = MonsterStepHelpers;

void SheepStepFan::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("fan");
    After(0.75f, [] { H::PlaySound(AudioType::Sheep_Fan); });
    // The loop starts at 1.0 s and waits 0.5 s before each run, so the first vibration comes at
    // 1.5 s.
    After(1.0f, [this] { H::DelayLoops(this, 0.5f, 3, [] { H::Vibrate(); }); });
    engine::StartTask(this, FanRoutine());
}

engine::Task SheepStepFan::FanRoutine() {
    co_await engine::DelayMs(this, 4000);
    Finish();
}

void SheepStepFan::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"fan"});
}
