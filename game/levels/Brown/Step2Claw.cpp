/*
 * Answers a click with two sounds, one at once and one delayed. The delay is handed to the sound
 * itself, so no timer is kept here.
 */
#include "game/levels/Brown/Step2Claw.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Brown {

ENGINE_REGISTER_COMPONENT(Step2Claw)

void Step2Claw::Fields(engine::FieldVisitor& v) {
    v.Field("_soundClickClaw", _soundClickClaw);
    v.Field("_soundClaw", _soundClaw);
    v.Method("OnCLickClaw", &Step2Claw::OnCLickClaw);
}

void Step2Claw::OnCLickClaw() {
    if (_soundClickClaw) _soundClickClaw->Play();
    if (_soundClaw) _soundClaw->DelayPlay(kClawDelay);
}

}  // namespace MorviTransform::Brown
