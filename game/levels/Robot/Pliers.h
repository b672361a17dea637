#pragma once
// MorviTransform::Robot::PliersStep::Pliers: the pliers of the wire step. _rectPliersHead is the
// jaws' hit rectangle; ClosePliers turns both jaws to 0 degrees, OpenPliers the left one to -10
// and the right one to 10, each in 0.2 s after killing the jaws' tweens.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Robot::PliersStep {

class Pliers : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Pliers, "MorviTransform.Robot.PliersStep.Pliers")
public:
    static constexpr float kJawTime = 0.2f;
    static constexpr float kOpenAngle = 10;

    void Fields(engine::FieldVisitor& v) override;

    engine::RectTransform* RectPliersHead() const { return _rectPliersHead.Get(); }
    void ClosePliers();
    void OpenPliers();

private:
    void TurnJaws(float left, float right);

    engine::Ref<engine::RectTransform> _rectPliersHead;
    engine::Ref<engine::RectTransform> _rectPliersLeft;
    engine::Ref<engine::RectTransform> _rectPliersRight;
};

}  // namespace MorviTransform::Robot::PliersStep
