/*
 * Shows an image exactly while its target component exists and is disabled, checking again on
 * every late update.
 */
#include "game/core/companion/DisabledLook.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DisabledLook)

void DisabledLook::Fields(engine::FieldVisitor& v) {
    v.Field("_target", _target);
}

void DisabledLook::Awake() {
    _image = GetComponent<engine::Image>();
    if (!_target) engine::Log::Error("DisabledLook: no target on " + Path() + "; the look stays hidden");
    // Sets the right state at once, without waiting for the first late update.
    LateUpdate();
}

void DisabledLook::LateUpdate() {
    if (_image) _image->SetEnabled(_target && !_target->IsEnabled());
}
