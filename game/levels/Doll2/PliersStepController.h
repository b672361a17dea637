#pragma once
// MorviTransform::Doll2::PliersStep::PliersStepController: the Doll2 wire step (carried
// wire-and-plug form). The pliers take the loose wire ends one at a time to their sockets;
// picking a wire up hides its ring on the wire and its spark, and every connection makes the doll
// twitch ("electric" once, then "idle2" looped). After the last one the sparks
// (_goElectricList) go and the pliers leave (Left 1000, 0.5 s); the step sets no completion
// animation, so the last "electric" plays on.

#include "game/core/dragface/PliersWireStep.h"
#include "game/levels/Doll2/LineInfor.h"
#include "game/levels/Doll2/Pliers.h"

namespace MorviTransform::Doll2::PliersStep {

class PliersStepController : public PliersWireStep<Pliers> {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Doll2.PliersStep.PliersStepController")
public:
    void DeclarePlays(SkeletonPlays& plays) const override;

protected:
    void OnWireConnectedReaction() override;
};

}  // namespace MorviTransform::Doll2::PliersStep
