#pragma once
// UIDragAndDrop: the lean drag item of the monster steps (on an object with a canvas group). It
// keeps the finger's grab offset and snaps back at once after a drop, so a step sees the drop
// point in its OnDrop handler and finds the item back at its start afterwards.
//
//   press    Offset = item world position - pointer; the anchored position is the return point;
//            raycasts off; OnPickup.
//   drag     world position = pointer (+ Offset when IsPivotFree), z 0; OnDragging(world x, y).
//   release  OnDrop; raycasts on; back to the return point at once when the item moved.
//
// It has no no-drag switch: a step stops it by switching the component or its object off. The
// handlers may be called from code with empty event data. Switched off while held (a step hides
// its tool when its work is done), it gets no release: it gives its raycasts back and returns to
// its start at once, with no OnDrop, so it can be taken again when it shows.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

class UIDragAndDrop : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
    ENGINE_COMPONENT(UIDragAndDrop, "UIDragAndDrop")
public:
    engine::Event<engine::Vector2> OnDragging;
    engine::Event<> OnPickup;
    engine::Event<> OnDrop;
    bool IsPivotFree = false;
    engine::Vector2 Offset{0, 0};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _initialPosition{0, 0};
    bool _held = false;

    void PutBack();
};
