#pragma once
// UIHold: a press-and-hold button. Pointer down on its rectangle raises PointerDown, pointer up
// raises PointerUp; it keeps no state, a hold lasts from the one to the other. The handlers are
// virtual so a hold button of a level can add to them.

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
