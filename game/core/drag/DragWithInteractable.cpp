/*
 * Watches an item's dragging callback and tests its rectangle against one target on each call. The
 * first overlap hides the item, notifies OnInteract and disables the component, which makes later
 * calls return at once.
 */
#include "game/core/drag/DragWithInteractable.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(DragWithInteractable)

void DragWithInteractable::Fields(engine::FieldVisitor& v) {
    v.Field("_interactableRect", _interactableRect);
    v.Field("OnInteract", OnInteract);
}

void DragWithInteractable::Awake() {
    _rectTransform = &Transform();
    _draggable = GetNode().GetComponent<MorviTransform::BaseItem::DragItemCallbacks>();
    _draggableComponent = dynamic_cast<engine::Component*>(_draggable);
    if (!_draggable) {
        engine::Log::Error("DragWithInteractable: no drag item on " + Path());
        return;
    }
    _draggable->DraggingCallbacks().Add(this, &DragWithInteractable::OnDragging);
}

void DragWithInteractable::OnDestroy() {
    if (_draggableComponent) _draggable->DraggingCallbacks().Remove(this, &DragWithInteractable::OnDragging);
}

void DragWithInteractable::OnDragging(engine::Vector3) {
    // Disabling the component does not unsubscribe it from the item, so the handler has to check
    // for itself.
    if (!IsEnabled()) return;
    if (!ItemHelper::IsOverlapping(_rectTransform.Get(), _interactableRect.Get(), true)) return;
    // The item is hidden before OnInteract runs, so listeners already find its object switched
    // off.
    if (_draggableComponent) _draggableComponent->GetNode().SetActive(false);
    OnInteract.Invoke();
    SetEnabled(false);
}
