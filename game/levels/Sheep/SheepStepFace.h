#pragma once
// SheepStepFace: the new face appears with sparkles; finishes at 2 s. It shows the fail picture
// when the right eye's second chance (_lastStep) is not successful (a skipped second chance
// carries the first try's success), else the image's own picture. A missing link is logged and
// the own picture shows.

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/monster/TimedAnimationStep.h"
#include "game/levels/Sheep/SheepStepRightEye2.h"

class SheepStepFace : public TimedAnimationStep {
    ENGINE_COMPONENT(SheepStepFace, "SheepStepFace")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Begin() override;

private:
    engine::Task FaceRoutine();

    engine::Ref<SheepStepRightEye2> _lastStep;
    engine::Ref<engine::Image> _sheepFace;
    engine::SpriteName _failSprite;
    engine::Ref<engine::UIParticleSystem> _fx;
};
