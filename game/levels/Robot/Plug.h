#pragma once
// MorviTransform::Robot::ElectricStep::Plug: the plug of the electric step; _goHead is its head,
// hidden once it is in the port.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Robot::ElectricStep {

class Plug : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Plug, "MorviTransform.Robot.ElectricStep.Plug")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Node* GOHead() const { return _goHead.Get(); }

private:
    engine::Ref<engine::Node> _goHead;
};

}  // namespace MorviTransform::Robot::ElectricStep
