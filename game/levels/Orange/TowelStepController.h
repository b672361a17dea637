#pragma once
// MorviTransform::Orange::TowelStep::TowelStepController: the towel step. Play shows the towel
// and slides it in; the step counts the stains of its own list as they clear, and when every one
// is clear the towel leaves and the step completes 1 s later.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Orange/Blood.h"
#include "game/levels/Orange/Towel.h"

namespace MorviTransform::Orange::TowelStep {

class TowelStepController : public StepController {
    ENGINE_COMPONENT(TowelStepController, "MorviTransform.Orange.TowelStep.TowelStepController")
public:
    static constexpr float kCompleteDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

    int BloodClear() const { return _bloodClear; }

private:
    void OnBloodClear();
    engine::Task CompleteLater();

    engine::Ref<Towel> _towel;
    std::vector<engine::Ref<Blood>> _bloods;
    int _bloodClear = 0;
};

}  // namespace MorviTransform::Orange::TowelStep
