/*
 * Turns the bottle as it is picked up and dropped, and starts a single pour when a drag brings it
 * near the cotton. OnEnable and OnDisable add and remove the three drag handlers as a set, and
 * OnPick and OnDrop share one rotation tween. OnDrag measures the distance until _isColliderCotton
 * is set, then PourRoutine carries the pour through to OnDonePovidine.
 */
#include "game/levels/SalesMan/Povidine.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Sales {

ENGINE_REGISTER_COMPONENT(Povidine)

void Povidine::Fields(engine::FieldVisitor& v) {
    v.Field("OnDonePovidine", OnDonePovidine);
    v.Field("_povidine", _povidine);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_cotton", _cotton);
    v.Field("_cottonInPlizers", _cottonInPlizers);
    v.Field("_distance", _distance, 100.0f);
    v.Field("_povidineSound", _povidineSound);
}

void Povidine::Awake() {
    // References left empty in the template fall back to this object's own components. With no
    // drag item at all, OnEnable attaches nothing.
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_uiDragAndDropItem) _uiDragAndDropItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
}

void Povidine::OnEnable() {
    // _isListening keeps the handlers from being added twice and lets OnDisable remove only what
    // was added.
    if (!_uiDragAndDropItem || _isListening) return;
    _isListening = true;
    _uiDragAndDropItem->OnPickup.Add(this, &Povidine::OnPick);
    _uiDragAndDropItem->OnDrop.Add(this, &Povidine::OnDrop);
    _uiDragAndDropItem->OnDragging.Add(this, &Povidine::OnDrag);
}

void Povidine::OnDisable() {
    if (!_uiDragAndDropItem || !_isListening) return;
    _isListening = false;
    _uiDragAndDropItem->OnPickup.Remove(this, &Povidine::OnPick);
    _uiDragAndDropItem->OnDrop.Remove(this, &Povidine::OnDrop);
    _uiDragAndDropItem->OnDragging.Remove(this, &Povidine::OnDrag);
}

void Povidine::OnPick() {
    // The running turn is killed first, or a quick pick and drop would leave two tweens driving
    // the same angle.
    _tweenRotation.Kill();
    _tweenRotation = engine::Tween::LocalRotateZ(Transform(), kPickAngle, kPickDuration);
}

void Povidine::OnDrop() {
    _tweenRotation.Kill();
    _tweenRotation = engine::Tween::LocalRotateZ(Transform(), 0, kDropDuration);
}

void Povidine::OnDrag(engine::Vector2) {
    if (_isColliderCotton || !_cotton || !_rectTransform) return;
    const engine::Vector3 a = _rectTransform->position(), b = _cotton->position();
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Squares are compared, which spares a root: at _distance 100 the limit is 10000, so dx 60 and
    // dy 80 (3600 + 6400) still start the pour. Depth is not counted.
    if (dx * dx + dy * dy > _distance * _distance) return;
    _isColliderCotton = true;
    engine::StartTask(this, PourRoutine());
}

engine::Task Povidine::PourRoutine() {
    if (_povidine) _povidine->SetActive(true);
    if (_povidineSound) _povidineSound->Play();
    GetNode().SetActive(false);
    co_await FrameWaitHelpers::Wait(this, kPourWait);
    // Without a cotton image there is nothing to fade, so the pour ends right after the wait and
    // the list is still raised.
    if (!_cottonInPlizers) {
        if (_povidine) _povidine->SetActive(false);
        OnDonePovidine.Invoke();
        co_return;
    }
    engine::Ref<engine::Image> cotton = _cottonInPlizers;
    // The fade starts from the image's present alpha and rewrites only that channel; the setter
    // tests its own Ref at each step in case the image has gone.
    engine::Tween::Float(cotton->color().a, 1.0f, kCottonFade,
                         [cotton](float a) {
                             if (!cotton) return;
                             engine::Color c = cotton->color();
                             c.a = a;
                             cotton->SetColor(c);
                         })
        .SetTarget(this)
        .OnComplete([this] {
            if (_povidine) _povidine->SetActive(false);
            OnDonePovidine.Invoke();
        });
}

}  // namespace MorviTransform::Sales
