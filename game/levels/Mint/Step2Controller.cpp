/*
 * Starts the hair iron and turns its Completed event into the step's completion; the strand logic
 * stays in HairIron.
 */
#include "game/levels/Mint/Step2Controller.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Step2Controller)

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_hairIron", _hairIron);
}

void Step2Controller::Play() {
    // Without an iron, Play neither shows nor subscribes to anything.
    if (!_hairIron) return;
    _hairIron->Appear();
    _hairIron->Completed.Add(this, &Step2Controller::OnHairIronCompleted);
}

void Step2Controller::OnHairIronCompleted() {
    CompleteStep();
}

}  // namespace MorviTransform::Mint
