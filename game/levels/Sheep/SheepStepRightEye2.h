#pragma once
// SheepStepRightEye2: the second chance of SheepStepRightEye. It takes over the right eye's result
// when that step finishes (so the level skips it after a success, never showing its glass);
// played, it marks the right eye successful first, then does what the right eye does and marks
// itself last.

#include "engine/base/Ref.h"
#include "game/levels/Sheep/SheepMagnifyingGlassStep.h"
#include "game/levels/Sheep/SheepStepRightEye.h"

class SheepStepRightEye2 : public SheepMagnifyingGlassStep {
    ENGINE_COMPONENT(SheepStepRightEye2, "SheepStepRightEye2")
public:
    SheepStepRightEye2() : SheepMagnifyingGlassStep(true) {}
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void OnPreviousStepFinish(int stepIndex, bool isShowSuccessFx);

private:
    engine::Ref<SheepStepRightEye> _lastStep;
};
