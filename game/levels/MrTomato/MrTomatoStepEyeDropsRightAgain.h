#pragma once
// MrTomatoStepEyeDropsRightAgain: the second chance of MrTomatoStepEyeDropsRight. It takes over
// the right eye's result when that step finishes (so the level skips it after a success); played,
// it marks the right eye and itself successful and does what the right eye does.

#include "engine/base/Ref.h"
#include "game/core/monster/EyeDropStep.h"
#include "game/levels/MrTomato/MrTomatoStepEyeDropsRight.h"

class MrTomatoStepEyeDropsRightAgain : public EyeDropStep {
    ENGINE_COMPONENT(MrTomatoStepEyeDropsRightAgain, "MrTomatoStepEyeDropsRightAgain")
public:
    MrTomatoStepEyeDropsRightAgain() : EyeDropStep(Monster::MrTomato, Eye::RightAgain) {}
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPreviousStepFinish(int stepIndex, bool isShowFxSuccess);

protected:
    void MarkLinked() override;

private:
    engine::Ref<MrTomatoStepEyeDropsRight> _previousStep;
};
