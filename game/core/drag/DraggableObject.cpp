/*
 * Holds the state and operations shared by the drag components: callback lists, scaling, the hold
 * loop, the collider test and the trip home. A subclass's press sets isDragging and starts the
 * loop with its own pass; clearing that flag is what ends the loop. _isBacktoOrigin and
 * _isResetPosition are one-shot flags that keep the scale from being divided twice and a second
 * return from starting.
 */
#include "game/core/drag/DraggableObject.h"

#include <array>
#include <span>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace RyxDrag {

void DraggableObject::Fields(engine::FieldVisitor& v) {
    v.Field("detectCollider2D", detectCollider2D);
    v.Field("contactFilter", contactFilter);
    v.Field("IsDone", IsDone);
    v.Field("onDone", onDone);
    v.Field("onBeginDrag", onBeginDrag);
    v.Field("onDrag", onDrag);
    v.Field("onEndDrag", onEndDrag);
    v.Field("initResetPosition", initResetPosition);
    v.Method("SetInitPosition", &DraggableObject::SetInitPosition);
    v.Method("SetActiveDrag", &DraggableObject::SetActiveDrag);
    v.Method("RemoveAllEvent", &DraggableObject::RemoveAllEvent);
    v.Method("ForceStopDrag", &DraggableObject::ForceStopDrag);
}

void DraggableObject::SetInitPosition() {
    initResetPosition = Transform().position();
}

void DraggableObject::AddCallbacks(Action beginDrag, Action drag, Action endDrag) {
    // Only the remembered tokens are dropped; listeners from earlier calls stay registered. A
    // caller that wants to remove them later must copy the tokens before calling again.
    _lastTokens.clear();
    if (beginDrag) _lastTokens.push_back(onBeginDrag.AddListener(std::move(beginDrag)));
    if (drag) _lastTokens.push_back(onDrag.AddListener(std::move(drag)));
    if (endDrag) _lastTokens.push_back(onEndDrag.AddListener(std::move(endDrag)));
}

void DraggableObject::SetCallbackWithAction(Action beginDrag, Action drag, Action endDrag) {
    AddCallbacks(std::move(beginDrag), std::move(drag), std::move(endDrag));
}

void DraggableObject::SetCallbackWithEventAction(Action beginDrag, Action drag, Action endDrag) {
    AddCallbacks(std::move(beginDrag), std::move(drag), std::move(endDrag));
}

void DraggableObject::SetCallbackDone(Action callback) {
    if (callback) onDone.AddListener(std::move(callback));
}

void DraggableObject::RemoveEvent(const std::vector<engine::EventToken>& listeners) {
    // A token does not tell which list it came from, so each one is tried on all three.
    for (engine::EventToken t : listeners) {
        onBeginDrag.RemoveListener(t);
        onDrag.RemoveListener(t);
        onEndDrag.RemoveListener(t);
    }
}

void DraggableObject::ScaleUp() {
    engine::Vector3 s = Transform().localScale();
    Transform().SetLocalScale({s.x * scaleWhenDrag, s.y * scaleWhenDrag, s.z * scaleWhenDrag});
}

void DraggableObject::ScaleBack() {
    if (!_isBacktoOrigin) return;
    // Without this latch a second call would shrink the tool: with factor 1.1, scale 1 grows to
    // 1.1 and returns to 1, but another division would give about 0.91.
    _isBacktoOrigin = false;
    engine::Vector3 s = Transform().localScale();
    Transform().SetLocalScale({s.x / scaleWhenDrag, s.y / scaleWhenDrag, s.z / scaleWhenDrag});
}

void DraggableObject::RemoveAllEvent() {
    ScaleBack();
    isDragging = false;
    onBeginDrag.RemoveAllListeners();
    onDrag.RemoveAllListeners();
    onEndDrag.RemoveAllListeners();
}

void DraggableObject::SetCanDrag(bool canDrag) {
    _canDrag = canDrag;
    if (auto* image = GetNode().GetComponent<engine::Image>()) image->SetRaycastTarget(canDrag);
}

void DraggableObject::SetActiveDrag(bool canDrag) {
    SetCanDrag(canDrag);
}

void DraggableObject::ResetPosition(Action callback) {
    ReturnHome(resetTime, true, false, std::move(callback));
}

void DraggableObject::ResetPosition(float duration, Action callback) {
    ReturnHome(duration, true, false, std::move(callback));
}

// The bool and float forms differ only in the first argument's type. A duration must be passed as
// a float such as 0.5f; an int or double literal makes the call ambiguous.
void DraggableObject::ResetPosition(bool isActiveDrag, Action callback) {
    ReturnHome(resetTime, false, isActiveDrag, std::move(callback));
}

void DraggableObject::ResetPosition(bool isActiveDrag, float duration, Action callback) {
    ReturnHome(duration, false, isActiveDrag, std::move(callback));
}

void DraggableObject::ReturnHome(float duration, bool restoreCanDrag, bool isActiveDrag, Action callback) {
    if (_isResetPosition) return;
    // Read before SetCanDrag(false) below, otherwise the restoring forms would always bring back
    // false.
    const bool canDragAfter = restoreCanDrag ? _canDrag : isActiveDrag;
    // Stays set after the tween lands; the next press clears it.
    _isResetPosition = true;
    SetCanDrag(false);
    // The tween may outlive the tool, so the completion checks this Ref before touching it. If the
    // tool is gone, the caller's callback is skipped too.
    engine::Ref<DraggableObject> self(this);
    engine::Tween::Move(Transform(), initResetPosition, duration)
        .OnComplete([self, canDragAfter, callback = std::move(callback)] {
            if (!self) return;
            // Set before the callback, so a callback that switches dragging itself has the last
            // word.
            self->SetCanDrag(canDragAfter);
            if (callback) callback();
        });
}

void DraggableObject::SetModel(const engine::SpriteName& sprite) {
    if (model) model->SetSprite(sprite);
}

engine::RectTransform* DraggableObject::GetModel() {
    return model ? &model->Transform() : nullptr;
}

void DraggableObject::ForceStopDrag() {
    // The loop stops at its next test of the flag. The scale is not restored and onEndDrag is not
    // raised here.
    isDragging = false;
}

void DraggableObject::CheckCollider() {
    if (!detectCollider2D) return;
    // The fixed buffer bounds one test to kMaxResults (16) colliders.
    std::array<engine::Collider2D*, kMaxResults> found{};
    int n = detectCollider2D->OverlapCollider(contactFilter, std::span<engine::Collider2D*>(found));
    // The list is rebuilt on every test and filled before onDone, so listeners can read the
    // current hits through Results(); a test without hits leaves it empty.
    results.clear();
    for (int i = 0; i < n; ++i) results.emplace_back(found[static_cast<std::size_t>(i)]);
    if (n > 0) onDone.Invoke();
}

void DraggableObject::ChangeContactFilterLayer(int layerMask) {
    if (contactFilter.layerMask == layerMask) return;
    contactFilter.SetLayerMask(0);
    contactFilter.SetLayerMask(layerMask);
}

bool DraggableObject::IsPointerOverUIObject() {
    // Every hit counts, not just the topmost, so a UI object beneath another one still gives true.
    for (const engine::RaycastResult& hit :
         engine::EventSystem::Get().RaycastAll(engine::Input::mousePosition()))
        if (hit.layer == "UI") return true;
    return false;
}

void DraggableObject::StartHoldLoop(std::function<void()> pass) {
    _holdLoop.Stop();
    // isDragging must already be true here, or the loop ends without running a single pass.
    _holdLoop = engine::StartTask(this, HoldLoop(std::move(pass)));
}

// The pass is taken by value because the coroutine keeps using it after StartHoldLoop has
// returned.
engine::Task DraggableObject::HoldLoop(std::function<void()> pass) {
    // The flag is tested between passes, so a pass that clears it still completes, and the loop
    // ends when it resumes on the next frame.
    while (isDragging) {
        pass();
        co_await engine::NextFrame(this);
    }
}

}  // namespace RyxDrag
