#pragma once
// MorviTransform::Doll2::ElectricStep::ElectricStepController: the Doll2 electric step (plug form
// of the wire-and-plug step). The generator comes in from the left (direction Right) with its
// cable; the plug pushed into the doll's port charges it: "power_adapter" once, then "idle3"
// looped, the progress bar rising 0 -> 100 over exactly that animation's length with the electric
// sound; then the plug-out sound, the plug glides home and the generator leaves (Left 1000).

#include "game/core/dragface/PlugChargeStep.h"
#include "game/levels/Doll2/Plug.h"

namespace MorviTransform::Doll2::ElectricStep {

class ElectricStepController : public PlugChargeStep<Plug> {
    ENGINE_COMPONENT(ElectricStepController, "MorviTransform.Doll2.ElectricStep.ElectricStepController")
public:
    static constexpr const char* kChargedLoop = "idle3";

    ElectricStepController() : PlugChargeStep(kChargedLoop) {}
};

}  // namespace MorviTransform::Doll2::ElectricStep
