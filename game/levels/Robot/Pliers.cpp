/*
 * Turns the two jaws to mirrored angles through one helper, TurnJaws, which skips a jaw that is
 * not set.
 */
#include "game/levels/Robot/Pliers.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Robot::PliersStep {

ENGINE_REGISTER_COMPONENT(Pliers)

void Pliers::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectPliersHead", _rectPliersHead);
    v.Field("_rectPliersLeft", _rectPliersLeft);
    v.Field("_rectPliersRight", _rectPliersRight);
}

// Each jaw's running tween is killed first, since a close that comes during an opening would
// otherwise leave two tweens writing the same rotation. The new turn starts from the angle reached
// so far.
void Pliers::TurnJaws(float left, float right) {
    if (_rectPliersLeft) {
        engine::Tween::Kill(_rectPliersLeft.Get());
        engine::Tween::LocalRotateZ(_rectPliersLeft.Get(), left, kJawTime);
    }
    if (_rectPliersRight) {
        engine::Tween::Kill(_rectPliersRight.Get());
        engine::Tween::LocalRotateZ(_rectPliersRight.Get(), right, kJawTime);
    }
}

void Pliers::ClosePliers() {
    TurnJaws(0, 0);
}

void Pliers::OpenPliers() {
    TurnJaws(-kOpenAngle, kOpenAngle);
}

}  // namespace MorviTransform::Robot::PliersStep
