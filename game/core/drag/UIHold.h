#pragma once
// UIHold: a press-and-hold button. A pointer pressed on its object raises PointerDown and the same
// pointer released raises PointerUp; it keeps no state of its own, a hold lasts from the one to
// the other. The object needs a raycast-target graphic to be pressed.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

class UIHold : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler {
    ENGINE_COMPONENT(UIHold, "UIHold")
public:
    engine::Event<> PointerDown;
    engine::Event<> PointerUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
