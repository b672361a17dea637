/*
 * Plays a timed step that puts a gem into the right eye. Begin prepares the chest and gem before
 * the base start, then PlayPutEyeAnimation starts two separate tasks, the gem sequence and a
 * 4-second timer. The timer alone swaps the skin and calls Finish, so nothing here waits for the
 * sequence to report its end.
 */
#include "game/levels/Grimace/GrimaceStepRightEye.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/levels/Grimace/GrimaceGemSequence.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepRightEye)

using H = MonsterStepHelpers;

void GrimaceStepRightEye::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_chest", _chest);
    v.Field("_fxchest", _fxchest);
    v.Field("_gem", _gem);
    v.Field("_eye", _eye);
}

void GrimaceStepRightEye::Begin() {
    H::PlaySound(AudioType::Grimace_Gemstone);
    GrimaceGemSequence::Prepare(_chest.Get(), _gem.Get());
    GrellTransformStepController::Begin();
    PlayPutEyeAnimation();
}

void GrimaceStepRightEye::PlayPutEyeAnimation() {
    GrimaceGemSequence::Show(_chest.Get(), _gem.Get());
    engine::StartTask(this, GrimaceGemSequence::Run(this, _chest, _fxchest, _gem, _eye, true));
    After(0.75f, [] { H::PlaySound(AudioType::Grimace_Pop); });
    engine::StartTask(this, PutEyeRoutine());
}

engine::Task GrimaceStepRightEye::PutEyeRoutine() {
    co_await engine::DelayMs(this, 4000);
    SetSkin("eye_gem_R");
    Finish();
}

void GrimaceStepRightEye::Finish() {
    // The chest hides here rather than in the routine, so any call to Finish hides it.
    SetShown(_chest.Get(), false);
    GrellTransformStepController::Finish();
}

void GrimaceStepRightEye::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Skins({"eye_gem_R"});
}
