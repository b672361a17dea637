#pragma once
// MorviTransform::Doll2::PliersStep::PliersStepController: the Doll2 wire step (carried
// wire-and-plug form). The pliers take the loose wire ends one at a time to their sockets;
// picking a wire up hides its ring on the wire and its spark, and every connection makes the doll
// twitch ("electric" once, then "idle2" looped). After the last one the sparks
// (_goElectricList) go and the pliers leave (Left 1000, 0.5 s); the step sets no completion
// animation, so the last "electric" plays on.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/dragface/WireCarryStep.h"
#include "game/levels/Doll2/LineInfor.h"
#include "game/levels/Doll2/Pliers.h"

namespace MorviTransform::Doll2::PliersStep {

class PliersStepController : public WireCarryStep {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Doll2.PliersStep.PliersStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;

protected:
    RyxDrag::DragByInterface* CarryTool() const override { return _pliers.Get(); }
    engine::RectTransform* CarryHead() const override {
        return _pliers ? _pliers->RectPliersHead() : nullptr;
    }
    void OnWireTaken() override;
    void OnWireConnected() override;

private:
    void SubcribePliersEvent();

    engine::Ref<Pliers> _pliers;
    std::vector<engine::Ref<engine::Node>> _goElectricList;
};

}  // namespace MorviTransform::Doll2::PliersStep
