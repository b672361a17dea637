#pragma once
// DragWithInteractable: dragging its item onto one target rectangle (both active, strict overlap)
// hides the item's object, raises OnInteract and switches this component off: it fires once.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragItemCallbacks.h"

class DragWithInteractable : public engine::Component {
    ENGINE_COMPONENT(DragWithInteractable, "DragWithInteractable")
public:
    engine::EventList<> OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDragging(engine::Vector3 position);

    engine::Ref<engine::RectTransform> _interactableRect;
    MorviTransform::BaseItem::DragItemCallbacks* _draggable = nullptr;
    engine::Ref<engine::Component> _draggableComponent;
    engine::Ref<engine::RectTransform> _rectTransform;
};
