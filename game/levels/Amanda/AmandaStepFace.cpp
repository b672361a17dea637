/*
 * Plays a short timed step: the effect, sound and animation start together, and a coroutine
 * finishes the step after its wait.
 */
#include "game/levels/Amanda/AmandaStepFace.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepFace)

using H = MonsterStepHelpers;

void AmandaStepFace::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_fx", _fx);
}

void AmandaStepFace::Begin() {
    GrellTransformStepController::Begin();
    ApplyFace();
}

void AmandaStepFace::ApplyFace() {
    H::PlayFx(_fx.Get());
    H::PlaySound(AudioType::Sprakling);
    PlayAnimation("face_new");
    engine::StartTask(this, ApplyFaceRoutine());
}

engine::Task AmandaStepFace::ApplyFaceRoutine() {
    co_await engine::DelayMs(this, 2000);
    Finish();
}

void AmandaStepFace::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    // Keep this name equal to the one ApplyFace plays, or the declaration no longer matches the
    // step.
    plays.Animations({"face_new"});
}
