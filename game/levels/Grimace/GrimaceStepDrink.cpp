/*
 * Plays a fixed sequence with no player input: Begin starts the animation, the sounds and
 * DrinkRoutine together, so their delays count from the same moment.
 */
#include "game/levels/Grimace/GrimaceStepDrink.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepDrink)

using H = MonsterStepHelpers;

void GrimaceStepDrink::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("6");
    H::DelayLoops(this, 1.0f, 2, [] { H::PlaySound(AudioType::Grimace_Drinking_Slurping); });
    After(2.5f, [] { H::PlaySound(AudioType::Grimace_Transform); });
    engine::StartTask(this, DrinkRoutine());
}

engine::Task GrimaceStepDrink::DrinkRoutine() {
    co_await engine::DelayMs(this, 7000);
    PlayAnimation("7_loop", true);
    Finish();
}

void GrimaceStepDrink::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    // Lists the names that Begin and DrinkRoutine play; a change there must be made here too.
    plays.Animations({"6", "7_loop"});
}
