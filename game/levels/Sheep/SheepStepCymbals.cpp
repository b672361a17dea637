/*
 * Plays a fixed cymbal scene with no player input. Begin hides both eyes and starts three things
 * side by side: the animation, a delayed hit sound and a task that finishes the step.
 */
#include "game/levels/Sheep/SheepStepCymbals.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(SheepStepCymbals)

using H = MonsterStepHelpers;

void SheepStepCymbals::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_rightEye", _rightEye);
    v.Field("_leftEye", _leftEye);
}

void SheepStepCymbals::Begin() {
    SetShown(_leftEye.Get(), false);
    SetShown(_rightEye.Get(), false);
    GrellTransformStepController::Begin();
    PlayCymbalsAnimation();
}

void SheepStepCymbals::PlayCymbalsAnimation() {
    PlayAnimation("gong");
    After(1.5f, [] { H::PlaySound(AudioType::Sheep_Cymbal_Hit); });
    engine::StartTask(this, CymbalsRoutine());
}

engine::Task SheepStepCymbals::CymbalsRoutine() {
    // The end follows this clock and not the animation, so a longer "gong" needs a longer wait
    // here.
    co_await engine::DelayMs(this, 4000);
    Finish();
}

void SheepStepCymbals::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    // Must name the same animation that PlayCymbalsAnimation plays.
    plays.Animations({"gong"});
}
