/*
 * Passes pointer presses and releases on as events without arguments, dropping the pointer data.
 */
#include "game/core/drag/UIHold.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UIHold)

void UIHold::OnPointerDown(engine::PointerEventData&) {
    PointerDown.Raise();
}

void UIHold::OnPointerUp(engine::PointerEventData&) {
    PointerUp.Raise();
}
