/*
 * Pointer events become a pressed state, a tint and the onClick event. RefreshTint derives the
 * colour from the current state and also runs in LateUpdate, so a change in a canvas group above
 * shows without the button being told.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::SetInteractable(bool on) {
    _interactable = on;
    RefreshTint();
}

bool Button::IsInteractable() const {
    // The node is tested before GetNode() is used, since RefreshTint can run from setters.
    return _interactable && NodePtr() && IsActiveAndEnabled() && _groups.Combined(GetNode()).interactable;
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    _pressed = true;
    RefreshTint();
}

void Button::OnPointerUp(PointerEventData&) {
    _pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Button::OnDisable() {
    _pressed = false;
    // Sets normalColor directly: RefreshTint would pick disabledColor, because a disabled button
    // is not interactable.
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(normalColor);
}

void Button::RefreshTint() {
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    // Tested first, so disabledColor wins even while the button is held down.
    if (!IsInteractable())
        g->SetTint(disabledColor);
    else if (_pressed)
        g->SetTint(pressedColor);
    else
        g->SetTint(normalColor);
}

void Button::Fields(FieldVisitor& v) {
    v.Field("interactable", _interactable);
    v.Field("targetGraphic", _targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("onClick", onClick);
    v.Method("Press", &Button::Press);
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
