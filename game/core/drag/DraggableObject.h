#pragma once
// RyxDrag::DraggableObject: the passive drag component of the drag-interface tools. A step does
// not subclass the tool; it configures it from outside: it registers begin-drag, drag and
// end-drag callbacks, switches dragging on and off, remembers a home position and sends the tool
// back there, and runs its own hit tests in the drag callback. The tool's own goal test is
// CheckCollider: the colliders overlapping detectCollider2D under contactFilter (layers,
// triggers, depth) go to results, and onDone is raised on every test that finds one (no latch).
//
// The state and operations both drag components share live here; DragByInterface (pointer
// notifications) and DragByEventTrigger (an event-trigger component) differ only in how presses
// arrive and where the pointer is read.
//
// Return home (ResetPosition, every form): once per press. A second call before the next press
// does nothing, and its callback never runs. Otherwise dragging goes off, the tool tweens to
// initResetPosition (world) over the duration (resetTime when none is given; 0 lands at the next
// tween update), then dragging is set to isActiveDrag, or restored to its value when the return
// began, and the callback runs.
//
// Press and release (in the subclasses): a press with dragging on scales the tool by
// scaleWhenDrag, fixes the grab offset and starts the hold loop, whose first pass (onDrag, the
// move, CheckCollider) runs inside the press, before onBeginDrag. A release with dragging on
// restores the scale (once: RemoveAllEvent and a later release do not divide it again), ends the
// hold and raises onEndDrag. With dragging off both are ignored: a step that switches dragging
// off while the tool is held freezes it where it is, still scaled up, the loop running without
// moving it. One object runs at most one hold loop: a new press replaces a frozen loop and the
// pointer it follows.

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"

namespace RyxDrag {

class DraggableObject : public engine::Component {
    ENGINE_COMPONENT(DraggableObject, "RyxDrag.DraggableObject")
public:
    using Action = std::function<void()>;
    static constexpr int kMaxResults = 16;

    engine::EventList<> onDone;
    engine::EventList<> onBeginDrag;
    engine::EventList<> onDrag;
    engine::EventList<> onEndDrag;
    bool IsDone = false;

    void Fields(engine::FieldVisitor& v) override;

    engine::Collider2D* DetectCollider2D() const { return detectCollider2D.Get(); }
    const std::vector<engine::Ref<engine::Collider2D>>& Results() const { return results; }
    engine::ContactFilter2D& ContactFilter() { return contactFilter; }

    virtual void SetInitPosition();
    // Each given action is added as a listener of onBeginDrag, onDrag and onEndDrag; listeners
    // accumulate.
    virtual void SetCallbackWithAction(Action beginDrag, Action drag, Action endDrag);
    virtual void SetCallbackWithEventAction(Action beginDrag, Action drag, Action endDrag);
    void SetCallbackDone(Action callback);
    // Removes these listeners (tokens from SetCallback...) from the three drag lists.
    void RemoveEvent(const std::vector<engine::EventToken>& listeners);
    // The tokens of the runtime listeners added by the last SetCallbackWithAction.
    const std::vector<engine::EventToken>& LastCallbackTokens() const { return _lastTokens; }

    // Scale back when owed, end the hold, drop every runtime listener of the three drag lists
    // (editor-wired calls and onDone stay).
    virtual void RemoveAllEvent();
    virtual void SetActiveDrag(bool canDrag);
    virtual void ResetPosition(Action callback);
    virtual void ResetPosition(float duration, Action callback);
    virtual void ResetPosition(bool isActiveDrag, Action callback);
    virtual void ResetPosition(bool isActiveDrag, float duration, Action callback);
    virtual void SetModel(const engine::SpriteName& sprite);
    virtual engine::RectTransform* GetModel();
    virtual void ForceStopDrag();

    // Dragging on or off; the image on the tool's own object stops catching pointers while off.
    bool CanDrag() const { return _canDrag; }
    void SetCanDrag(bool canDrag);
    engine::Image* Model() const { return model.Get(); }
    bool IsDragging() const { return isDragging; }
    engine::Vector3 InitResetPosition() const { return initResetPosition; }

    virtual void CheckCollider();
    // Sets the filter's mask (0 first, then the mask, which switches the layer test on) when it
    // differs.
    void ChangeContactFilterLayer(int layerMask);
    // Whether anything the event system hits under the primary pointer is on the layer "UI".
    static bool IsPointerOverUIObject();

protected:
    void ScaleUp();
    // Divides the scale back when the tool owes it.
    void ScaleBack();
    // Runs the hold loop: pass() every frame (the first inside this call) while isDragging; a
    // running loop is stopped first, so the object never has two.
    void StartHoldLoop(std::function<void()> pass);
    engine::Task HoldLoop(std::function<void()> pass);

    engine::Ref<engine::Collider2D> detectCollider2D;
    engine::ContactFilter2D contactFilter;
    std::vector<engine::Ref<engine::Collider2D>> results;
    engine::Vector3 initResetPosition{0, 0, 0};

    engine::Ref<engine::Image> model;
    float scaleWhenDrag = 1.1f;
    bool _canDrag = false;
    float resetTime = 0.2f;
    engine::Vector2 offset{0, 0};
    bool _isBacktoOrigin = false;
    bool _isResetPosition = false;
    bool canHoverUI = true;
    bool isDragging = false;
    engine::Vector2 mousePosition{0, 0};
    bool isOffsetWithMouse = false;

private:
    void ReturnHome(float duration, bool restoreCanDrag, bool isActiveDrag, Action callback);
    void AddCallbacks(Action beginDrag, Action drag, Action endDrag);

    engine::TaskHandle _holdLoop;
    std::vector<engine::EventToken> _lastTokens;
};

}  // namespace RyxDrag
