/*
 * Wraps a tool's entry and exit slides around its drag controller. Awake takes the references,
 * OnEnable and OnDisable keep the pick-up and drop subscriptions paired, and Appear and Disappear
 * hand the motion to ItemHelper. The last step of each slide runs later, in the tween's completion
 * callback.
 */
#include "game/core/drag/DraggableTool.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(DraggableTool)

void DraggableTool::Fields(engine::FieldVisitor& v) {
    v.Field("_appearDirection", _appearDirection, MoveDirection::Left);
    v.Field("_disappearDirection", _disappearDirection, MoveDirection::Left);
    v.Method("Appear", &DraggableTool::Appear);
    v.Method("Disappear", &DraggableTool::Disappear);
}

void DraggableTool::Awake() {
    TakeComponents();
}

void DraggableTool::TakeComponents() {
    _dragDropController = GetComponent<DragDropController>();
    _rectTransform = &Transform();
}

void DraggableTool::OnEnable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Add(this, &DraggableTool::OnPickedUp);
    _dragDropController->Dropped.Add(this, &DraggableTool::OnDropped);
}

void DraggableTool::OnDisable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Remove(this, &DraggableTool::OnPickedUp);
    _dragDropController->Dropped.Remove(this, &DraggableTool::OnDropped);
}

void DraggableTool::Appear() {
    GetNode().SetActive(true);
    // Under a hidden parent the object has not woken yet; take its pieces now.
    if (!_rectTransform) TakeComponents();
    if (_dragDropController) _dragDropController->SetActive(false);
    // The callback runs after the slide, when the tool may be gone, so it carries a Ref it can
    // test.
    engine::Ref<DraggableTool> self = this;
    // With the default Left, the tool jumps 500 units to the right and travels left to its place.
    ItemHelper::PlayMoveInAnimation(_rectTransform.Get(), _appearDirection, kAppearOffset, kMoveDuration,
                                    [self] {
                                        if (self) self->OnAppearComplete();
                                    });
}

void DraggableTool::OnAppearComplete() {
    // An override replaces this step, so it must call the base or switch the controller on itself.
    if (_dragDropController) _dragDropController->SetActive(true);
}

void DraggableTool::Disappear() {
    SetEnabled(false);
    if (!_rectTransform) TakeComponents();
    if (_dragDropController) _dragDropController->SetActive(false);
    // Only the node is needed here, because hiding it is all that remains to be done.
    engine::Ref<engine::Node> node = &GetNode();
    ItemHelper::PlayMoveOutAnimation(_rectTransform.Get(), _disappearDirection, kDisappearOffset,
                                     kMoveDuration, [node] {
                                         if (node) node->SetActive(false);
                                     });
}
