/*
 * Offers the jaw repair again, tied to an earlier step through SecondChance. While enabled, it
 * passes finish events with their step index to CopyResult. When played, it marks the earlier step
 * and runs its own timed repair.
 */
#include "game/levels/Amanda/AmandaStepLowerJaw2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(AmandaStepLowerJaw2)

using H = MonsterStepHelpers;

void AmandaStepLowerJaw2::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_lastStep", _lastStep);
    v.Field("_lowerJawMonster", _lowerJawMonster);
    v.Field("_lowerJawNormal", _lowerJawNormal);
}

void AmandaStepLowerJaw2::OnEnable() {
    SecondChance::CheckLink(*this, _lastStep.Get());
    OnStepFinish.Add(this, &AmandaStepLowerJaw2::OnLastStepComplete);
}

void AmandaStepLowerJaw2::OnDisable() {
    // Undoes the subscription from OnEnable, so a disabled step no longer copies results.
    OnStepFinish.Remove(this, &AmandaStepLowerJaw2::OnLastStepComplete);
}

void AmandaStepLowerJaw2::OnLastStepComplete(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

void AmandaStepLowerJaw2::Begin() {
    GrellTransformStepController::Begin();
    SecondChance::MarkLinked(_lastStep.Get());
    SetShown(_lowerJawMonster.Get(), false);
    PlayAnimation("door3");
    After(1.0f, [] { H::PlaySound(AudioType::Amanda_Door); });
    engine::StartTask(this, LowerJawRoutine());
}

engine::Task AmandaStepLowerJaw2::LowerJawRoutine() {
    co_await engine::DelayMs(this, 3500);
    SetShown(_lowerJawNormal.Get(), true);
    // The two waits add up to 6 s. The door sound runs on its own timer from Begin, so changing a
    // wait here does not move it.
    co_await engine::DelayMs(this, 2500);
    Finish();
}

void AmandaStepLowerJaw2::Skip() {
    // A skip does not go through Begin's hide, so the hide is repeated here.
    SetShown(_lowerJawMonster.Get(), false);
    GrellTransformStepController::Skip();
}

void AmandaStepLowerJaw2::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"door3"});
}
