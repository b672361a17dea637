#pragma once
// MorviTransform::Robot::PliersStep::PliersStepController: the Robot's wire step (carried
// wire-and-plug form). The pliers take the loose wire ends one at a time to their sockets; every
// connection plays the next emotion (_emoAnimationName + 1, 2, ..., then "brain"), and after the
// last one the sparks (_goElectricList) go, the robot loops "emo_alkaline_7" and the pliers leave.

#include <string>

#include "game/core/dragface/PliersWireStep.h"
#include "game/levels/Robot/LineInfor.h"
#include "game/levels/Robot/Pliers.h"

namespace MorviTransform::Robot::PliersStep {

class PliersStepController : public PliersWireStep<Pliers> {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Robot.PliersStep.PliersStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int CurrentEmoIndex() const { return _currentEmoIndex; }

protected:
    void OnWireConnectedReaction() override { PerformEmoAnimationCharacter(); }
    void OnWiresDone() override;

private:
    void PerformEmoAnimationCharacter();

    std::string _emoAnimationName;
    int _currentEmoIndex = 1;
};

}  // namespace MorviTransform::Robot::PliersStep
