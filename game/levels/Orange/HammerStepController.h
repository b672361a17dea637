#pragma once
// MorviTransform::Orange::HammerStep::HammerStepController: six bones with the hammer. Play
// brings the hammer in; 1 s after it reports the sixth bone the step completes.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Orange/Hammer.h"

namespace MorviTransform::Orange::HammerStep {

class HammerStepController : public StepController {
    ENGINE_COMPONENT(HammerStepController, "MorviTransform.Orange.HammerStep.HammerStepController")
public:
    static constexpr float kCompleteDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

private:
    void OnAllBonesFixed();
    engine::Task CompleteLater();

    engine::Ref<Hammer> _hammer;
};

}  // namespace MorviTransform::Orange::HammerStep
