#pragma once
// UIHold: a press-and-hold button. Pointer down raises PointerDown, pointer up raises PointerUp;
// a hold lasts from the one to the other and the button keeps no state. The handlers may be
// called from code with empty event data.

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
