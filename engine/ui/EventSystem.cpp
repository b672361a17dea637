/*
 * Turns one frame's input events into handler calls on UI nodes. ProcessPointerEvents takes the
 * events pointer by pointer and drives Press, Move and Release, which share one record per held
 * pointer in _pointers. Press raycasts once and stores the receivers as component ids with enable
 * counts; later calls go to those stored receivers rather than to whatever is hit, while hover,
 * click and drop look at the current hit. Since a handler can disable, destroy or reset things,
 * receivers are checked again before each call and pruned between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/DebugLabel.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

bool Live(const Component* c) {
    return c && !c->IsDestroyed() && c->IsActiveAndEnabled();
}

// A node counts only if a component implementing H is live, so a disabled handler lets the search
// go on to the parent.
template <class H>
bool HasHandler(const Node& n) {
    for (auto& c : n.Components())
        if (dynamic_cast<H*>(c.get()) && Live(c.get())) return true;
    return false;
}

// Walks from start towards the root and stops before the scene root, which therefore never
// receives events. A null start gives null.
template <class H>
Node* FindReceiver(Node* start) {
    for (Node* n = start; n && !n->IsSceneRoot(); n = n->Parent())
        if (!n->IsDestroyed() && HasHandler<H>(*n)) return n;
    return nullptr;
}

using Held = EventSystem::Held;

// Records every live component with some handler interface, not just the one the node was found
// by. A component that implements only IPointerUpHandler, sitting beside a pointer-down handler,
// thus still gets its event; Deliver filters by interface later.
std::vector<Held> HandlerComponents(const Node* n) {
    std::vector<Held> out;
    if (!n) return out;
    for (auto& c : n->Components())
        if (dynamic_cast<IEventSystemHandler*>(c.get()) && Live(c.get()))
            out.push_back({c->Id(), c->EnableCount()});
    return out;
}

// The recorded component while it is still the one recorded: live and never disabled since.
Component* StillHeld(const Held& h) {
    // The id is resolved anew each time, so no pointer to a component is kept between events. A
    // component recorded with count 3 that now reports 4 is refused even though it is live.
    auto* c = dynamic_cast<Component*>(ResolveObject(h.id));
    return Live(c) && c->EnableCount() == h.enables ? c : nullptr;
}

template <class H, class F>
void Deliver(const std::vector<Held>& held, const char* what, F&& call) {
    for (const Held& x : held) {
        // Checked just before each call, not once for the list, because an earlier handler in this
        // loop may have disabled or destroyed a later one.
        Component* c = StillHeld(x);
        if (!c) continue;
        auto* h = dynamic_cast<H*>(c);
        if (!h) continue;
        World::Guard(c, what, [&] { call(*h); });
    }
}

void PruneIds(std::vector<Held>& held) {
    held.erase(
        std::remove_if(held.begin(), held.end(), [](const Held& x) { return StillHeld(x) == nullptr; }),
        held.end());
}

Node* NodeOf(const RaycastResult& r) {
    return r.node.Get();
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem es;
    return es;
}

namespace {

// The UI's part of the input phase: debug labels start the frame empty, pointer events go to
// the event system.
class UiPointerDispatch final : public PointerDispatch {
public:
    void BeginFrame() override { DebugLabel::ClearFrame(); }
    void Dispatch(const std::vector<InputEvent>& events) override {
        EventSystem::Get().ProcessPointerEvents(events);
    }
    void Forget(int pointerId) override { EventSystem::Get().Forget(pointerId); }
    void Reset() override { EventSystem::Get().Reset(); }
};

// Initialising this constant is what binds the dispatcher; its value is not used here. The
// dispatch object is static because its address is handed over and has to outlive the lambda.
const bool uiPointerDispatchBound = [] {
    static UiPointerDispatch dispatch;
    PointerDispatch::Bind(&dispatch);
    return true;
}();

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UiTree::RaycastAll(screenPoint);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    return UiTree::Raycast(screenPoint);
}

bool EventSystem::IsPointerOverUIObject(Vector2 screenPoint) const {
    return UiTree::Raycast(screenPoint, [](const RaycastResult& h) { return h.layer == "UI"; }).valid();
}

bool EventSystem::IsPointerOverUIObject() const {
    return IsPointerOverUIObject(Input::mousePosition());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    Vector2 p = Input::mousePosition();
    // A negative id uses the mouse position. Otherwise the pointer must be held, and the test uses
    // the position last processed for it.
    if (pointerId >= 0) {
        auto it = _pointers.find(pointerId);
        if (it == _pointers.end()) return false;
        p = it->second.data->position;
    }
    return Raycast(p).valid();
}

std::shared_ptr<PointerEventData> EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.data;
}

std::vector<int> EventSystem::HeldPointers() const {
    std::vector<int> ids;
    for (auto& [id, p] : _pointers) ids.push_back(id);
    return ids;
}

// Drops all held pointers without sending up, exit or end-drag, and puts a changed threshold or
// enabled switch back to its default.
void EventSystem::Reset() {
    _pointers.clear();
    _dragThreshold = 10;
    _enabled = true;
}

void EventSystem::Prune(Pointer& p) {
    PruneIds(p.press);
    PruneIds(p.drag);
    // The node reference goes only when its last recorded component is gone: with two handlers on
    // a node and one disabled, the press stays with the other.
    if (p.press.empty()) p.data->pointerPress.Reset();
    if (p.drag.empty()) p.data->pointerDrag.Reset();
}

void EventSystem::CheckReceivers() {
    for (auto& [id, p] : _pointers) Prune(p);
}

// Compares the old hover list with the new chain and notifies only the difference. Going from
// child B to its sibling C under A, with handlers on all three, B gets exit and C gets enter,
// while A hears nothing. Exits run from the innermost node outwards, enters from the outermost
// inwards. A null target leaves the chain empty, so everything hovered is exited.
void EventSystem::UpdateHover(Pointer& p, Node* target) {
    // Nodes with enter/exit handlers from the target up.
    std::vector<ObjectId> chain;
    for (Node* n = target; n && !n->IsSceneRoot(); n = n->Parent())
        if (HasHandler<IPointerEnterHandler>(*n) || HasHandler<IPointerExitHandler>(*n))
            chain.push_back(n->Id());
    PointerEventData& d = *p.data;
    for (ObjectId old : p.hover) {
        if (std::find(chain.begin(), chain.end(), old) != chain.end()) continue;
        if (auto* n = dynamic_cast<Node*>(ResolveObject(old)))
            Deliver<IPointerExitHandler>(HandlerComponents(n), "OnPointerExit",
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::find(p.hover.begin(), p.hover.end(), *it) != p.hover.end()) continue;
        if (auto* n = dynamic_cast<Node*>(ResolveObject(*it)))
            Deliver<IPointerEnterHandler>(HandlerComponents(n), "OnPointerEnter",
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
    p.hover = std::move(chain);
    d.pointerEnter = target;
}

void EventSystem::Press(int id, Vector2 pos) {
    // A second down for an id that is still held first ends the old press at its last position, so
    // its receivers get their up event before the record is replaced.
    if (_pointers.count(id)) Release(id, _pointers[id].data->position);
    Pointer p;
    p.data = std::make_shared<PointerEventData>();
    PointerEventData& d = *p.data;
    d.pointerId = id;
    d.position = d.pressPosition = pos;
    d.pressFrame = Time::frameCount();
    d.eligibleForClick = true;
    p.lastProcessed = pos;
    RaycastResult hit = Raycast(pos);
    d.pointerPressRaycast = d.pointerCurrentRaycast = hit;
    Node* target = NodeOf(hit);
    Node* press = FindReceiver<IPointerDownHandler>(target);
    // A node with only a click handler still has to be recorded as the press receiver, since
    // Release sends clicks to that node alone.
    if (!press) press = FindReceiver<IPointerClickHandler>(target);
    Node* drag = FindReceiver<IDragHandler>(target);
    d.pointerPress = press;
    d.pointerDrag = drag;
    p.press = HandlerComponents(press);
    p.drag = HandlerComponents(drag);
    // Stored before any handler runs, so that PointerData and HeldPointers already report this
    // pointer inside OnPointerEnter and OnPointerDown.
    auto [it, _] = _pointers.emplace(id, std::move(p));
    Pointer& ptr = it->second;
    auto keep = ptr.data;  // handlers may reset the system; keep the record alive
    UpdateHover(ptr, target);
    Prune(ptr);
    Deliver<IPointerDownHandler>(ptr.press, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(*keep); });
}

void EventSystem::Move(Pointer& p, Vector2 pos) {
    auto keep = p.data;
    PointerEventData& d = *keep;
    d.delta = pos - p.lastProcessed;
    d.position = pos;
    p.lastProcessed = pos;
    // Without movement only the zero delta is recorded: there is no new raycast, hover change or
    // drag event.
    if (!d.IsPointerMoving()) return;
    RaycastResult hit = Raycast(pos);
    d.pointerCurrentRaycast = hit;
    UpdateHover(p, NodeOf(hit));
    Prune(p);
    // Distance is measured straight from the press position, not along the path. With the default
    // threshold, a press at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag.
    if (!d.dragging && !p.drag.empty() && Vector2::Distance(pos, d.pressPosition) >= _dragThreshold) {
        d.dragging = true;
        Deliver<IBeginDragHandler>(p.drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        Prune(p);
        Node* pressNode = d.pointerPress.Get();
        Node* dragNode = d.pointerDrag.Get();
        // If one node holds both roles, it keeps the press and its click eligibility, so a click
        // can still follow the drag at release.
        if (pressNode != dragNode) {
            // The drag takes the press over: the pointer-down receiver is released without a click.
            auto ids = p.press;
            // Cleared before the call, which works from the copy. Release then finds no press
            // receivers, so pointer-up is not sent twice.
            p.press.clear();
            d.pointerPress.Reset();
            d.eligibleForClick = false;
            Deliver<IPointerUpHandler>(ids, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            Prune(p);
        }
    }
    // Also runs in the step that began the drag, so OnBeginDrag is followed at once by OnDrag with
    // the same delta.
    if (d.dragging && !p.drag.empty())
        Deliver<IDragHandler>(p.drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(int id, Vector2 pos) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return;
    Pointer& p = it->second;
    auto keep = p.data;
    PointerEventData& d = *keep;
    // An up event at a new position counts as a move first, which may itself cross the threshold
    // and begin a drag.
    if (pos != p.lastProcessed) Move(p, pos);
    it = _pointers.find(id);
    // Comparing records also catches a handler that started a new press under the same id; that
    // press must not be ended here.
    if (it == _pointers.end() || it->second.data != keep) return;  // reset by a handler
    // Taken out of the map before the handlers run, so during up, click, drop and end-drag
    // PointerData returns null for this id.
    Pointer ptr = std::move(it->second);
    _pointers.erase(it);
    d.released = true;
    d.delta = {0, 0};
    Prune(ptr);
    Node* pressNode = d.pointerPress.Get();
    Deliver<IPointerUpHandler>(ptr.press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Cast again after OnPointerUp, whose handlers may have changed what lies under the pointer.
    RaycastResult hit = Raycast(pos);
    d.pointerCurrentRaycast = hit;
    Node* over = NodeOf(hit);
    Prune(ptr);
    // The nearest click handler above the released node must be the press node itself. Releasing
    // on a handlerless label inside a button still clicks the button, while a nearer click handler
    // in between prevents it.
    if (d.eligibleForClick && pressNode && !ptr.press.empty() &&
        FindReceiver<IPointerClickHandler>(over) == pressNode)
        Deliver<IPointerClickHandler>(ptr.press, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.eligibleForClick = false;
    if (d.dragging) {
        // The drop receiver is looked up now from the current hit; it was not recorded at the
        // press.
        if (Node* drop = FindReceiver<IDropHandler>(over))
            Deliver<IDropHandler>(HandlerComponents(drop), "OnDrop", [&](IDropHandler& h) { h.OnDrop(d); });
        Prune(ptr);
        Deliver<IEndDragHandler>(ptr.drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    UpdateHover(ptr, nullptr);
}

void EventSystem::ProcessPointerEvents(const std::vector<InputEvent>& events) {
    // Runs even while the system is switched off, so stale receivers are still dropped.
    CheckReceivers();
    if (!_enabled) return;
    std::vector<int> ids;
    for (auto& e : events)
        if (std::find(ids.begin(), ids.end(), e.pointerId) == ids.end()) ids.push_back(e.pointerId);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        // Successive moves collapse into the last one. Moves from x = 0 to 4 and then 10 give a
        // single Move with delta 10. A down discards the pending move, an up applies it first.
        bool pendingMove = false;
        Vector2 movePos{0, 0};
        for (auto& e : events) {
            if (e.pointerId != id) continue;
            switch (e.type) {
                case InputEvent::Type::PointerDown:
                    pendingMove = false;
                    Press(id, e.position);
                    break;
                case InputEvent::Type::PointerMove:
                    pendingMove = true;
                    movePos = e.position;
                    break;
                case InputEvent::Type::PointerUp:
                    if (pendingMove) {
                        auto it = _pointers.find(id);
                        if (it != _pointers.end()) Move(it->second, movePos);
                    }
                    pendingMove = false;
                    Release(id, e.position);
                    break;
                default:
                    break;
            }
        }
        // A move for a pointer that is not held finds no record and is ignored, so hover exists
        // only during a press.
        if (pendingMove) {
            auto it = _pointers.find(id);
            if (it != _pointers.end()) Move(it->second, movePos);
        }
    }
}

namespace {
// Recorded receivers that went away are dropped at the phase boundaries too (the enable counts
// already make a hidden and re-shown receiver miss its events; this frees the records early).
void Check() {
    EventSystem::Get().CheckReceivers();
}
FrameHookRegistrar checkUpdate(Phase::Update, -1000, "ui.receivers", Check);
FrameHookRegistrar checkCont(Phase::UpdateContinuations, -1000, "ui.receivers", Check);
FrameHookRegistrar checkAnim(Phase::Animation, 100000, "ui.receivers", Check);
FrameHookRegistrar checkLate(Phase::LateUpdate, -1000, "ui.receivers", Check);
FrameHookRegistrar checkDispatch(Phase::Dispatcher, -1000, "ui.receivers", Check);
FrameHookRegistrar checkRender(Phase::Render, -1000, "ui.receivers", Check);
}  // namespace

}  // namespace engine
