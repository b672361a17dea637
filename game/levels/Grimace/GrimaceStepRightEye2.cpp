/*
 * Runs a repeat of the right-eye gem step that is tied to an earlier step through _lastStep. While
 * enabled it listens for finished steps and hands their index to SecondChance::CopyResult. When
 * played, it marks the outcome before the gem sequence starts, then runs that sequence beside a
 * 4-second timer that ends the step.
 */
#include "game/levels/Grimace/GrimaceStepRightEye2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/core/monster/SecondChance.h"
#include "game/levels/Grimace/GrimaceGemSequence.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepRightEye2)

using H = MonsterStepHelpers;

void GrimaceStepRightEye2::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_lastStep", _lastStep);
    v.Field("_chest", _chest);
    v.Field("_gem", _gem);
    v.Field("_eye", _eye);
}

void GrimaceStepRightEye2::OnEnable() {
    SecondChance::CheckLink(*this, _lastStep.Get());
    OnStepFinish.Add(this, &GrimaceStepRightEye2::OnLastStepComplete);
}

void GrimaceStepRightEye2::OnDisable() {
    // Removes the same object and method pair that OnEnable added, so repeated enabling does not
    // stack callbacks.
    OnStepFinish.Remove(this, &GrimaceStepRightEye2::OnLastStepComplete);
}

void GrimaceStepRightEye2::OnLastStepComplete(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

void GrimaceStepRightEye2::Begin() {
    H::PlaySound(AudioType::Grimace_Gemstone);
    After(0.75f, [] { H::PlaySound(AudioType::Grimace_Pop); });
    IsSuccess = true;
    SecondChance::MarkLinked(_lastStep.Get());
    GrimaceGemSequence::Prepare(_chest.Get(), _gem.Get());
    PlayPutEyeAnimation();
}

void GrimaceStepRightEye2::PlayPutEyeAnimation() {
    GrimaceGemSequence::Show(_chest.Get(), _gem.Get());
    engine::StartTask(this, GrimaceGemSequence::Run(this, _chest, {}, _gem, _eye, false));
    engine::StartTask(this, PutEyeRoutine());
}

engine::Task GrimaceStepRightEye2::PutEyeRoutine() {
    co_await engine::DelayMs(this, 4000);
    SetSkin("eye_gem_R");
    // The skin now draws the gem, so the separate gem object must go or two would show.
    SetShown(_gem.Get(), false);
    Finish();
}

void GrimaceStepRightEye2::Finish() {
    SetShown(_chest.Get(), false);
    GrellTransformStepController::Finish();
}

void GrimaceStepRightEye2::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Skins({"eye_gem_R"});
}
