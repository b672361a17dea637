/*
 * Picks the node to switch at each call and falls back to the component's own when no target is
 * set.
 */
#include "game/core/companion/ActiveSwitch.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ActiveSwitch)

void ActiveSwitch::Fields(engine::FieldVisitor& v) {
    v.Field("_target", _target);
    v.Method("SetActive", &ActiveSwitch::SetActive);
}

void ActiveSwitch::SetActive(bool active) {
    engine::Node* node = _target ? _target.Get() : &GetNode();
    node->SetActive(active);
}
