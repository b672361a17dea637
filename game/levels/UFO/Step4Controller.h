#pragma once
// MorviTransform::UFO::Step4Controller: the welding step. Play slides the soldering iron in; when
// the seam card reports completion the iron disappears and the step completes 1 s later.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/UFO/SolderingIron.h"

namespace MorviTransform::UFO {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.UFO.Step4Controller")
public:
    static constexpr float kCompleteDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;

private:
    void OnLineScratchComplete();
    engine::Task CompleteLater();

    engine::Ref<ScratchCardTool> _line;  // the iron's seam card
    engine::Ref<SolderingIron> _solderingIron;
};

}  // namespace MorviTransform::UFO
