#pragma once
// HuggyStepRightEye2: the second chance of HuggyStepRightEye. It takes over the right eye's result
// when that step finishes (so the level skips it after a success); played, it marks itself and
// the right eye successful and does what the right eye does, ending on "eyedrops3".

#include "engine/base/Ref.h"
#include "game/core/monster/EyeDropStep.h"
#include "game/levels/Huggy/HuggyStepRightEye.h"

class HuggyStepRightEye2 : public EyeDropStep {
    ENGINE_COMPONENT(HuggyStepRightEye2, "HuggyStepRightEye2")
public:
    HuggyStepRightEye2() : EyeDropStep(Monster::Huggy, Eye::RightAgain) {}
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLastStepFinish(int stepIndex, bool isShowSuccessFx);

protected:
    void MarkLinked() override;

private:
    engine::Ref<HuggyStepRightEye> _lastStep;
};
