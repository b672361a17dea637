#pragma once
// MorviTransform::Robot::PliersStep::PliersStepController: the Robot's wire step (carried
// wire-and-plug form). The pliers take the loose wire ends one at a time to their sockets; every
// connection plays the next emotion (_emoAnimationName + 1, 2, ..., then "brain"), and after the
// last one the sparks (_goElectricList) go, the robot loops "emo_alkaline_7" and the pliers leave.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/dragface/WireCarryStep.h"
#include "game/levels/Robot/LineInfor.h"
#include "game/levels/Robot/Pliers.h"

namespace MorviTransform::Robot::PliersStep {

class PliersStepController : public WireCarryStep {
    ENGINE_COMPONENT(PliersStepController, "MorviTransform.Robot.PliersStep.PliersStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

    int CurrentEmoIndex() const { return _currentEmoIndex; }

protected:
    RyxDrag::DragByInterface* CarryTool() const override { return _pliers.Get(); }
    engine::RectTransform* CarryHead() const override {
        return _pliers ? _pliers->RectPliersHead() : nullptr;
    }
    void OnWireTaken() override;
    void OnWireConnected() override;

private:
    void SubcribePliersEvent();
    void PerformEmoAnimationCharacter();

    engine::Ref<Pliers> _pliers;
    std::vector<engine::Ref<engine::Node>> _goElectricList;
    std::string _emoAnimationName;
    int _currentEmoIndex = 1;
};

}  // namespace MorviTransform::Robot::PliersStep
