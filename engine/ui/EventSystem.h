#pragma once
// The UI event system (ENGINE-SEMANTICS §6.3). In phase 1 it turns each pointer's events of the
// frame into pointer events for the UI, per pointer in id order: press, then move and drag,
// then release.
//
// - Press: the topmost raycast target under the pointer is hit; the pointer-down receiver is the
//   first node from it up its ancestors with an enabled IPointerDownHandler, else the first with
//   an IPointerClickHandler; the drag receiver is the first with an IDragHandler. A target with
//   no handler in its chain still absorbs the press.
// - After the press, move, drag, up and end-drag go to the recorded receivers whatever lies
//   under the pointer. A receiver that becomes inactive, disabled or destroyed loses the press
//   for good, even when it is shown or enabled again before the release.
// - Drag begins once the pointer is 10 points or more from the press position: begin-drag,
//   then (if the drag receiver is not the pointer-down receiver) pointer-up to the latter, which
//   loses its click, then drag; afterwards one drag per frame in which the pointer moved.
// - Release: pointer-up, click (only if released over the same click receiver and still
//   eligible), drop on the node under the pointer, end-drag (if a drag began).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventSystem {
public:
    static EventSystem& Get();

    // Every raycast target under a screen point, front to back, with node and layer.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost target (invalid when none).
    RaycastResult Raycast(Vector2 screenPoint) const;
    // Whether the primary pointer's position is over a target on the layer "UI".
    bool IsPointerOverUIObject() const;
    bool IsPointerOverUIObject(Vector2 screenPoint) const;
    // Whether anything the event system can hit is under the pointer (primary when -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The press record of a held pointer (null when that pointer is not down).
    std::shared_ptr<PointerEventData> PointerData(int pointerId) const;
    // Pointer ids currently held, ascending.
    std::vector<int> HeldPointers() const;

    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float points) { _dragThreshold = points; }
    // Switched off, the system keeps pointer polling but sends no UI events.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool on) { _enabled = on; }

    // ---- engine use ----
    // Runs one frame's pointer events (already filtered by the multi-touch rule).
    void ProcessPointerEvents(const std::vector<InputEvent>& events);
    // Drops recorded receivers that became inactive, disabled or destroyed.
    void CheckReceivers();
    // Forgets a held pointer without sending anything (its receivers lose the press).
    void Forget(int pointerId) { _pointers.erase(pointerId); }
    void Reset();

private:
    EventSystem() = default;

public:
    // A handler component recorded at a press, with its enable count then: a component disabled
    // and enabled again since (or hidden and shown) no longer matches.
    struct Held {
        ObjectId id = 0;
        std::uint32_t enables = 0;
    };

private:
    struct Pointer {
        std::shared_ptr<PointerEventData> data;
        std::vector<Held> press;      // handler components on the pointer-down receiver
        std::vector<Held> drag;       // handler components on the drag receiver
        std::vector<ObjectId> hover;  // enter handlers currently entered
        Vector2 lastProcessed{0, 0};
    };
    void Press(int id, Vector2 pos);
    void Move(Pointer& p, Vector2 pos);
    void Release(int id, Vector2 pos);
    void UpdateHover(Pointer& p, Node* target);
    void Prune(Pointer& p);

    std::map<int, Pointer> _pointers;
    float _dragThreshold = 10;
    bool _enabled = true;
};

}  // namespace engine
