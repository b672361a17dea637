#pragma once
// MorviTransform::UFO::Step2Controller: the towel step. Play slides the towel in; when the blood
// card reports completion the character loops "idle4", the towel slides out and the step
// completes 1 s later.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/UFO/Towel.h"

namespace MorviTransform::UFO {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.UFO.Step2Controller")
public:
    static constexpr float kCompleteDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

private:
    void OnBloodScratchComplete();
    engine::Task CompleteLater();

    engine::Ref<ScratchCardTool> _blood;  // the towel's card; only the towel switches its input
    engine::Ref<Towel> _towel;
};

}  // namespace MorviTransform::UFO
