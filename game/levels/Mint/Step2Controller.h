#pragma once
// MorviTransform::Mint::Step2Controller: the hair-iron step. Play slides the iron in and listens
// to its Completed (for the level's life); the step completes as soon as the third strand is done.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mint/HairIron.h"

namespace MorviTransform::Mint {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.Mint.Step2Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Play() override;

private:
    void OnHairIronCompleted();

    engine::Ref<HairIron> _hairIron;
};

}  // namespace MorviTransform::Mint
