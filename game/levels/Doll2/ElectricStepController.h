#pragma once
// MorviTransform::Doll2::ElectricStep::ElectricStepController: the Doll2 electric step (plug form
// of the wire-and-plug step). The generator comes in from the left (direction Right) with its
// cable; the plug pushed into the doll's port charges it: "power_adapter" once, then "idle3"
// looped, the progress bar rising 0 -> 100 over exactly that animation's length with the electric
// sound; then the plug-out sound, the plug glides home and the generator leaves (Left 1000).

#include "engine/base/Ref.h"
#include "game/core/dragface/PlugInStep.h"
#include "game/levels/Doll2/Plug.h"

namespace MorviTransform::Doll2::ElectricStep {

class ElectricStepController : public PlugInStep {
    ENGINE_COMPONENT(ElectricStepController, "MorviTransform.Doll2.ElectricStep.ElectricStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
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

}  // namespace MorviTransform::Doll2::ElectricStep
