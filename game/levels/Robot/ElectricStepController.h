#pragma once
// MorviTransform::Robot::ElectricStep::ElectricStepController: the electric step (plug form of the
// wire-and-plug step). The generator comes from the left with its cable; the plug pushed into the
// robot's port charges it: "power_adapter" once (then "idle10"), the progress bar rising 0 -> 100
// over exactly that animation's length with the electric sound; then the plug comes out and
// the generator leaves.

#include "engine/base/Ref.h"
#include "game/core/dragface/PlugInStep.h"
#include "game/levels/Robot/Plug.h"

namespace MorviTransform::Robot::ElectricStep {

class ElectricStepController : public PlugInStep {
    ENGINE_COMPONENT(ElectricStepController, "MorviTransform.Robot.ElectricStep.ElectricStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

protected:
    RyxDrag::DragByInterface* PlugTool() const override { return _plug.Get(); }
    void OnPlugIn() override;
    void OnPlugged() override { PerformEnergyProgress(); }

private:
    void SubcribePlugEvent() { SubscribePlugTool(); }
    void PerformEnergyProgress();

    engine::Ref<Plug> _plug;
};

}  // namespace MorviTransform::Robot::ElectricStep
