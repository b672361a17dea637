/*
 * Reveals the finished face, with a picture chosen by the result of an earlier step. Begin picks
 * the sprite, shows the image and starts the effect and sound, then a task finishes the step after
 * a fixed wait.
 */
#include "game/levels/Sheep/SheepStepFace.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(SheepStepFace)

using H = MonsterStepHelpers;

void SheepStepFace::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_lastStep", _lastStep);
    v.Field("_sheepFace", _sheepFace);
    v.Field("_failSprite", _failSprite);
    v.Field("_fx", _fx);
}

void SheepStepFace::Begin() {
    GrellTransformStepController::Begin();
    SheepStepRightEye2* rightEye = _lastStep.Get();
    if (!rightEye) engine::Log::Error("SheepStepFace: the right eye's step is not set on " + Path());
    if (engine::Image* face = _sheepFace.Get()) {
        // Chosen before the image is activated, so the wrong picture is not shown first. A null
        // link skips the swap.
        if (rightEye && !rightEye->IsSuccess) face->SetSprite(_failSprite);
        face->GetNode().SetActive(true);
    }
    H::PlayFx(_fx.Get());
    H::PlaySound(AudioType::Sprakling);
    engine::StartTask(this, FaceRoutine());
}

engine::Task SheepStepFace::FaceRoutine() {
    co_await engine::DelayMs(this, 2000);
    Finish();
}
