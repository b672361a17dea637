#pragma once
// MorviTransform::Robot::ElectricStep::ElectricStepController: the electric step (plug form of the
// wire-and-plug step). The generator comes from the left with its cable; the plug pushed into the
// robot's port charges it: "power_adapter" once (then "idle10"), the progress bar rising 0 -> 100
// over exactly that animation's length with the electric sound; then the plug comes out and
// the generator leaves.

#include "game/core/dragface/PlugChargeStep.h"
#include "game/levels/Robot/Plug.h"

namespace MorviTransform::Robot::ElectricStep {

class ElectricStepController : public PlugChargeStep<Plug> {
    ENGINE_COMPONENT(ElectricStepController, "MorviTransform.Robot.ElectricStep.ElectricStepController")
public:
    static constexpr const char* kChargedLoop = "idle10";

    ElectricStepController() : PlugChargeStep(kChargedLoop) {}
};

}  // namespace MorviTransform::Robot::ElectricStep
