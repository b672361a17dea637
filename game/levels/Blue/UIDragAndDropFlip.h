#pragma once
// UIDragAndDropFlip: a drag variant that moves its item in the space of DragReference (a
// rectangle) by anchored position.
//   press    ignored while no-drag is on; OnClickItem; the first press keeps the anchored
//            position as the return point; the grab offset is the pointer's local point in
//            DragReference minus the item's anchored position, so the item does not jump when
//            the drag begins; raycasts pass through; OnPickup.
//   drag     ignored while no-drag is on; the anchored position becomes the pointer's local point
//            in DragReference minus the offset; OnDragging gets that anchored position.
//   release  ignored while no-drag is on; OnDropItem, OnDrop, raycasts blocked again and, unless
//            _isDontBackPosition, a 0.2 s local move back to the return point when it moved.
// Without DragReference the item's parent is the reference. SetCanDrag only clears the no-drag
// flag; Disable (unless _isNotDisable) sets it, makes the group not interactable and fades it out
// in 0.5 s.

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

class UIDragAndDropFlip : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
    ENGINE_COMPONENT(UIDragAndDropFlip, "UIDragAndDropFlip")
public:
    static constexpr float kReturnDuration = 0.2f;
    static constexpr float kFadeDuration = 0.5f;

    engine::EventList<> OnClickItem;
    engine::EventList<> OnDropItem;
    engine::Event<engine::Vector2> OnDragging;
    engine::Event<> OnPickup;
    engine::Event<> OnDrop;
    engine::Ref<engine::RectTransform> DragReference;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void SetCanDrag() { _isDontCanDrag = false; }
    void Disable();

    engine::Vector2 Offset() const { return _offset; }
    engine::Vector2 InitialPosition() const { return _initialPosition; }

private:
    engine::RectTransform* Reference() const;
    engine::Vector2 LocalPoint(engine::Vector2 screen) const;

    bool _isDontBackPosition = false;
    bool _isDontCanDrag = false;
    bool _isNotDisable = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _initialPosition{0, 0};
    engine::Vector2 _offset{0, 0};
    bool _isInit = false;
};
