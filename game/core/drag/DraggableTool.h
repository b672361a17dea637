#pragma once
// DraggableTool: base of the dragged tools of the character levels. It joins the DragDropController
// of its object with a slide in (Appear: 500 units in 0.5 s, then OnAppearComplete switches the
// controller on and so records the arrival point as the rest position) and a slide out
// (Disappear: the tool component goes off, the controller off, 800 units out in 0.5 s with
// InBack, then the object is hidden). Subclasses override the virtual hooks; pick-up and drop
// reach the overrides because the subscriptions are bound virtually.
//
// States: hidden -> sliding in (controller off) -> ready (controller on) <-> held -> sliding out
// (tool component and controller off) -> hidden. Appear does not switch the tool component back on
// after a Disappear.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/drag/MoveDirection.h"

class DraggableTool : public engine::Component {
    ENGINE_COMPONENT(DraggableTool, "DraggableTool")
public:
    static constexpr float kAppearOffset = 500;
    static constexpr float kDisappearOffset = 800;
    static constexpr float kMoveDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Appear();
    virtual void OnAppearComplete();
    virtual void Disappear();
    virtual void OnPickedUp() {}
    virtual void OnDropped() {}

    DragDropController* GetDragDropController() const { return _dragDropController.Get(); }

protected:
    void TakeComponents();

    engine::Ref<DragDropController> _dragDropController;
    engine::Ref<engine::RectTransform> _rectTransform;
    MoveDirection _appearDirection = MoveDirection::Left;
    MoveDirection _disappearDirection = MoveDirection::Left;
};
