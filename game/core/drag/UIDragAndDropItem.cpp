/*
 * Carries an item through press, drag and release, raising events that add-ons also reach through
 * DragItemCallbacks. _isDontCanDrag gates all three pointer handlers. _initialPosition is the
 * shared target of the release tween, ResetPosition and SetDefaultPosition.
 */
#include "game/core/drag/UIDragAndDropItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

namespace MorviTransform::BaseItem {

ENGINE_REGISTER_COMPONENT(UIDragAndDropItem)

void UIDragAndDropItem::Fields(engine::FieldVisitor& v) {
    v.Field("OnClickItem", OnClickItem);
    v.Field("OnDropItem", OnDropItem);
    v.Field("_isDontBackPosition", _isDontBackPosition);
    v.Field("_isDontCanDrag", _isDontCanDrag);
    v.Field("_isNotDisable", _isNotDisable);
    v.Field("IsPivotFree", IsPivotFree);
    v.Field("Offset", Offset);
}

void UIDragAndDropItem::Awake() {
    _rectTransform = &Transform();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIDragAndDropItem::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (_isDontCanDrag) return;
    OnClickItem.Invoke();
    // A later press may catch the item midway through its return or where a drop left it, and that
    // point must not replace the return point.
    if (!_isInit) {
        if (engine::RectTransform* rt = _rectTransform.Get()) _initialPosition = rt->anchoredPosition();
        _isInit = true;
    }
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(false);
    OnPickup.Raise();
}

void UIDragAndDropItem::OnDrag(engine::PointerEventData& eventData) {
    if (_isDontCanDrag) return;
    engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    engine::Vector2 p = eventData.position;
    if (IsPivotFree) p = {p.x + Offset.x, p.y + Offset.y};
    rt->SetPosition(engine::Vector3(p.x, p.y, 0));
    engine::Vector3 world = rt->position();
    OnDragging.Raise({world.x, world.y});
    _draggingCallbacks.Raise(world);
}

void UIDragAndDropItem::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // An item switched to no-drag while held stops here: no drop is raised and no return starts.
    if (_isDontCanDrag) return;
    OnDropItem.Invoke();
    OnDrop.Raise();
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(true);
    engine::RectTransform* rt = _rectTransform.Get();
    if (_isDontBackPosition || !rt) return;
    engine::Vector2 p = rt->anchoredPosition();
    float dx = p.x - _initialPosition.x, dy = p.y - _initialPosition.y;
    // The squared distance is compared, so 1e-10 stands for 0.00001 units.
    if (dx * dx + dy * dy < 1e-10f) return;
    engine::Tween::LocalMove(rt, engine::Vector3(_initialPosition.x, _initialPosition.y, 0), kReturnDuration);
}

// Reverses SetDontDrag; the alpha that Disable fades out is not restored here.
void UIDragAndDropItem::SetCanDrag() {
    _isDontCanDrag = false;
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
}

void UIDragAndDropItem::SetDontDrag() {
    _isDontCanDrag = true;
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
}

// Brings back an item that _isDontBackPosition left at its drop point. Before any press the target
// is (0, 0) unless SetInitPosition gave another.
void UIDragAndDropItem::ResetPosition() {
    if (engine::RectTransform* rt = _rectTransform.Get())
        engine::Tween::LocalMove(rt, engine::Vector3(_initialPosition.x, _initialPosition.y, 0),
                                 kReturnDuration);
}

void UIDragAndDropItem::SetDefaultPosition() {
    if (engine::RectTransform* rt = _rectTransform.Get()) rt->SetAnchoredPosition(_initialPosition);
}

void UIDragAndDropItem::Disable() {
    // With this flag the whole call does nothing, so the item stays visible and draggable even
    // after ScratchableDrag::Finish.
    if (_isNotDisable) return;
    _isDontCanDrag = true;
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetInteractable(false);
        // Only the alpha goes to 0; the node stays active and the raycast setting is unchanged.
        engine::Tween::Fade(g, 0, kFadeDuration);
    }
}

}  // namespace MorviTransform::BaseItem
