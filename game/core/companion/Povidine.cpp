/*
 * Turns the drag item's events into a tilt of the bottle and, once it is close enough to the
 * cotton, a single timed pour. The handlers are attached and removed with the enabled state,
 * guarded by _subscribed. _isColliderCotton is set at the first contact and is not reset here, so
 * later drags can tilt the bottle but not pour again.
 */
#include "game/core/companion/Povidine.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Povidine)

void Povidine::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneStepPovide", OnDoneStepPovide);
    v.Field("_povidine", _povidine);
    v.Field("_soundController", _soundController);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_cotton", _cotton);
    v.Field("_cottonInPlizers", _cottonInPlizers);
}

// References that were already set are kept; only empty ones fall back to this node's own
// transform and drag item. OnEnable needs the drag item to subscribe.
void Povidine::Awake() {
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_uiDragAndDropItem) _uiDragAndDropItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
}

void Povidine::OnEnable() {
    if (_subscribed || !_uiDragAndDropItem) return;
    _subscribed = true;
    _uiDragAndDropItem->OnPickup.Add(this, &Povidine::OnPickItem);
    _uiDragAndDropItem->OnDrop.Add(this, &Povidine::OnDropItem);
    _uiDragAndDropItem->OnDragging.Add(this, &Povidine::OnDragItem);
}

void Povidine::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    if (!_uiDragAndDropItem) return;
    _uiDragAndDropItem->OnPickup.Remove(this, &Povidine::OnPickItem);
    _uiDragAndDropItem->OnDrop.Remove(this, &Povidine::OnDropItem);
    _uiDragAndDropItem->OnDragging.Remove(this, &Povidine::OnDragItem);
}

void Povidine::Turn(float angle, float duration) {
    // Stops the turn in progress so that two tweens don't pull the angle both ways. A drop halfway
    // through the pickup turn goes back from the angle reached.
    _tweenRotation.Kill();
    _tweenRotation = engine::Tween::LocalRotateZ(Transform(), angle, duration);
}

void Povidine::OnPickItem() {
    Turn(kPickAngle, kPickDuration);
}

void Povidine::OnDropItem() {
    Turn(0, kDropDuration);
}

void Povidine::OnDragItem(engine::Vector2) {
    if (_isColliderCotton || !_rectTransform || !_cotton) return;
    const engine::Vector3 a = _rectTransform->position();
    const engine::Vector3 b = _cotton->position();
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Squares are compared to spare a root, and z is left out. An offset of 60 by 80 gives 10000,
    // which equals 100 squared, so the limit itself still pours.
    if (dx * dx + dy * dy > kPourDistance * kPourDistance) return;
    // Set before the task starts, so the next drag report can't start a second pour.
    _isColliderCotton = true;
    engine::StartTask(this, Pour());
}

engine::Task Povidine::Pour() {
    if (_povidine) _povidine->SetActive(true);
    GetNode().SetActive(false);
    if (_soundController) _soundController->Play("Povidone", false);
    co_await FrameWaitHelpers::Wait(this, kPourWait);
    if (engine::Image* cotton = _cottonInPlizers ? _cottonInPlizers->GetComponent<engine::Image>() : nullptr)
        engine::Tween::Fade(cotton, 1, kCottonFade);
    // The fade isn't awaited itself; this wait has the same length. The pour thus hides at 0.8 s
    // and OnDoneStepPovide is raised at 1.2 s.
    co_await FrameWaitHelpers::Wait(this, kCottonFade);
    if (_povidine) _povidine->SetActive(false);
    co_await FrameWaitHelpers::Wait(this, kDoneWait);
    OnDoneStepPovide.Invoke();
}
