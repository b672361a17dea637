#pragma once
// Button: raises onClick when clicked through the event system (pointer down and up on it) while
// the button and every canvas group above it are interactable. A hidden or disabled button gets
// nothing. While pressed, its target graphic (the Graphic on the same node by default) is
// tinted with pressedColor; a non-interactable button shows disabledColor.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
    ENGINE_COMPONENT(Button, "Button")
public:
    EventList<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Own flag, active and enabled, and every canvas group above interactable.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) {
        _targetGraphic = g;
        RefreshTint();
    }
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Raises onClick as a click would (nothing when not interactable).
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    void LateUpdate() override { RefreshTint(); }
    void Fields(FieldVisitor& v) override;

private:
    void RefreshTint();
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
    mutable CanvasGroup::Chain _groups;  // asked every frame by the tint
};

}  // namespace engine
