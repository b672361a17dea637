/*
 * Exposes OnTapCutTrigger by name as a callable method and turns each call into an OnTapCut event.
 */
#include "game/levels/Grimace/GetTapAnimationEvent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GetTapAnimationEvent)

void GetTapAnimationEvent::Fields(engine::FieldVisitor& v) {
    v.Method("OnTapCutTrigger", &GetTapAnimationEvent::OnTapCutTrigger);
}

void GetTapAnimationEvent::OnTapCutTrigger() {
    OnTapCut.Raise();
}
