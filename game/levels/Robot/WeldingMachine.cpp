/*
 * Registers the welding tool, binds its parts and switches its particles; without _fxWelding both
 * switches do nothing.
 */
#include "game/levels/Robot/WeldingMachine.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::WeldingStep {

ENGINE_REGISTER_COMPONENT(WeldingMachine)

void WeldingMachine::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectHead", _rectHead);
    v.Field("_goSpark", _goSpark);
    v.Field("_fxWelding", _fxWelding);
}

void WeldingMachine::PlayFX() {
    // A repeated call leaves particles that already play untouched instead of restarting them.
    if (_fxWelding && !_fxWelding->isPlaying()) _fxWelding->Play();
}

void WeldingMachine::StopFX() {
    if (_fxWelding) _fxWelding->Stop();
}

}  // namespace MorviTransform::Robot::WeldingStep
