/*
 * Collects pointer and key events in a queue and turns them, once per frame, into state that other
 * code can poll. RunInputPhase is the hub: it clears last frame's edges, drains the queue, drops
 * swallowed or cancelled touches, applies keys, runs key hooks, then passes pointer events through
 * Admit and ApplyPointer and on to the bound dispatcher. These steps share the InputState behind
 * S(), which a static reset replaces; key hooks and the dispatcher binding live apart and survive
 * it. Pushed events stay invisible to polling until the next pass.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

// ---- key names -------------------------------------------------------------------------------
namespace {
// Indexed by the value of Key, so the order must match the enum. A new key needs its name at the
// same place; a list that is too short ends in null pointers, which KeyFromName would read as
// text.
const std::array<const char*, static_cast<int>(Key::Count)>& KeyNames() {
    static const std::array<const char*, static_cast<int>(Key::Count)> names = {
        "None", "Back", "Return", "Space", "Tab", "Backspace", "Delete", "Left", "Right", "Up",  "Down", "F1",
        "F2",   "F3",   "F4",     "F5",    "F6",  "F7",        "F8",     "F9",   "F10",   "F11", "F12",  "A",
        "B",    "C",    "D",      "E",     "F",   "G",         "H",      "I",    "J",     "K",   "L",    "M",
        "N",    "O",    "P",      "Q",     "R",   "S",         "T",      "U",    "V",     "W",   "X",    "Y",
        "Z",    "0",    "1",      "2",     "3",   "4",         "5",      "6",    "7",     "8",   "9"};
    return names;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

Key KeyFromName(std::string_view name) {
    std::string n = Lower(name);
    if (n == "escape" || n == "esc" || n == "back") return Key::Back;
    if (n == "enter") return Key::Return;
    const auto& names = KeyNames();
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (Lower(names[i]) == n) return static_cast<Key>(i);
    // Accepts "num7" as well as "7": '7' - '0' = 7 is added to Num0, which needs the digit keys to
    // stay consecutive in the enum.
    if (n.size() == 4 && n.rfind("num", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[3])))
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[3] - '0'));
    return Key::None;
}

const char* KeyName(Key key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(Key::Count)) return "None";
    return KeyNames()[i];
}

// ---- state -----------------------------------------------------------------------------------
namespace {

struct TouchState {
    Touch touch;
    bool endedThisFrame = false;
    int order = 0;  // when it went down (primary = earliest held)
};

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<Key> pendingKeyUps;  // KeyPress taps queued since the last input phase
    std::vector<Key> upsDue;         // their ups, delivered in the next input phase
    std::array<bool, static_cast<int>(Key::Count)> held{}, down{}, up{};
    std::map<int, TouchState> touches;
    bool multiTouch = true;
    int firstTouch = -1;    // the only touch that exists while multi-touch is off
    std::set<int> ignored;  // touches ignored until they lift
    bool primaryDown = false, primaryUp = false;
    Vector2 primaryPosition{0, 0};
    int touchOrder = 0;
    std::set<int> releasing;  // held touches to release at the next input phase
    std::set<int> cancelled;  // released by the app: their own lift and moves are dropped
    struct Guard {
        Rect area;
        double until;  // device time
    };
    std::vector<Guard> guards;  // presses landing here are swallowed for a while
};

InputState& S() {
    static InputState s;
    return s;
}

bool ValidKey(Key k) {
    return static_cast<int>(k) > 0 && static_cast<int>(k) < static_cast<int>(Key::Count);
}

struct HookTable {
    std::vector<KeyHooks::Binding> bindings;
    KeyHooks::Token next = 1;
};
HookTable& Hooks() {
    static HookTable t;
    return t;
}

void ResetInput() {
    bool multi = true;
    S() = InputState{};
    S().multiTouch = multi;
}

// Returns a reference to the pointer so that Bind can assign it. The dispatcher is not owned:
// unbind it before it is destroyed.
PointerDispatch*& BoundDispatch() {
    static PointerDispatch* bound = nullptr;
    return bound;
}

StaticResetRegistrar resetInput([] {
    ResetInput();
    if (PointerDispatch* d = BoundDispatch()) d->Reset();
});

// Applies the multi-touch rule; returns whether the event exists for the game.
bool Admit(const InputEvent& e) {
    auto& s = S();
    if (s.multiTouch) return true;
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            // Say touches 0 and 1 go down: 0 becomes firstTouch and 1 is put in ignored. When 0
            // lifts, 1 stays ignored and its moves are still dropped, while a new finger 2 may
            // become the first. Lifting 1 removes its id, so a later press of it can be admitted
            // again.
            if (s.firstTouch < 0 && !s.ignored.count(e.pointerId)) {
                s.firstTouch = e.pointerId;
                return true;
            }
            if (s.firstTouch != e.pointerId) s.ignored.insert(e.pointerId);
            return s.firstTouch == e.pointerId;
        case InputEvent::Type::PointerMove:
            return e.pointerId == s.firstTouch;
        case InputEvent::Type::PointerUp:
            if (e.pointerId == s.firstTouch) {
                s.firstTouch = -1;
                return true;
            }
            s.ignored.erase(e.pointerId);
            return false;
        default:
            return true;
    }
}

// Gives the earliest held touch, or -1. If finger 1 went down before finger 0, finger 1 is
// primary, and finger 0 takes over when it lifts. Touches that ended this frame are passed over.
int PrimaryId() {
    auto& s = S();
    int best = -1, bestOrder = 0;
    for (auto& [id, t] : s.touches) {
        if (t.endedThisFrame) continue;
        if (best < 0 || t.order < bestOrder) {
            best = id;
            bestOrder = t.order;
        }
    }
    return best;
}

void ApplyPointer(const InputEvent& e) {
    auto& s = S();
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            // Must be read before the touch is added, or the new touch itself would count as held
            // and primaryDown would not be set.
            bool wasHeld = PrimaryId() >= 0;
            TouchState& t = s.touches[e.pointerId];
            t.touch.fingerId = e.pointerId;
            t.touch.deltaPosition = {0, 0};
            t.touch.position = e.position;
            t.touch.phase = Touch::Phase::Began;
            t.endedThisFrame = false;
            t.order = ++s.touchOrder;
            if (!wasHeld) s.primaryDown = true;
            break;
        }
        case InputEvent::Type::PointerMove: {
            auto it = s.touches.find(e.pointerId);
            if (it == s.touches.end() || it->second.endedThisFrame) break;
            TouchState& t = it->second;
            // Adds up over several moves in one pass, and must come before the position is
            // overwritten: moving from 10 to 13 to 18 gives 3 + 5 = 8.
            t.touch.deltaPosition = t.touch.deltaPosition + (e.position - t.touch.position);
            t.touch.position = e.position;
            // A press that also moves in the same pass stays Began, or polling code would miss its
            // start.
            if (t.touch.phase != Touch::Phase::Began) t.touch.phase = Touch::Phase::Moved;
            break;
        }
        case InputEvent::Type::PointerUp: {
            auto it = s.touches.find(e.pointerId);
            if (it == s.touches.end()) break;
            TouchState& t = it->second;
            t.touch.deltaPosition = t.touch.deltaPosition + (e.position - t.touch.position);
            t.touch.position = e.position;
            t.touch.phase = Touch::Phase::Ended;
            t.endedThisFrame = true;
            // Set only when no other touch is held; otherwise the earliest remaining one carries
            // on as primary.
            if (PrimaryId() < 0) s.primaryUp = true;
            break;
        }
        default:
            break;
    }
    // With no touch held, the event's own position is kept, which leaves the lift point readable
    // afterwards. When the primary lifts while another finger is down, the position jumps to that
    // finger.
    int primary = PrimaryId();
    if (primary >= 0)
        s.primaryPosition = s.touches[primary].touch.position;
    else if (e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::KeyUp)
        s.primaryPosition = e.position;
}

// Phase 1: the whole input pass.
void RunInputPhase() {
    auto& s = S();
    PointerDispatch* dispatch = BoundDispatch();
    if (dispatch) dispatch->BeginFrame();
    s.down.fill(false);
    s.up.fill(false);
    s.primaryDown = s.primaryUp = false;
    for (auto it = s.touches.begin(); it != s.touches.end();) {
        if (it->second.endedThisFrame) {
            it = s.touches.erase(it);
            continue;
        }
        it->second.touch.phase = Touch::Phase::Stationary;
        it->second.touch.deltaPosition = {0, 0};
        ++it;
    }
    std::vector<InputEvent> events;
    // Sending comes before the swap: a tap queued before pass 5 has its KeyDown drained in pass 5
    // while its key moves to upsDue, and pass 6 sends the KeyUp. After the swap pendingKeyUps
    // holds the keys just sent, hence the clear.
    for (Key k : s.upsDue) events.push_back({InputEvent::Type::KeyUp, 0, {}, k});
    s.upsDue.swap(s.pendingKeyUps);
    s.pendingKeyUps.clear();
    // Touches the app let go of (it left for the background) lift where they are, ahead of
    // anything queued; the player's own later lift of such a touch no longer exists for the game.
    for (int id : s.releasing) {
        auto it = s.touches.find(id);
        if (it == s.touches.end() || it->second.endedThisFrame) continue;
        events.push_back({InputEvent::Type::PointerUp, id, it->second.touch.position, Key::None});
        s.cancelled.insert(id);
    }
    s.releasing.clear();
    const double now = Time::realtimeSinceStartup();
    std::erase_if(s.guards, [now](const InputState::Guard& g) { return g.until < now - 1e-9; });
    for (auto& e : InputQueue::Drain()) {
        const bool pointer = e.type == InputEvent::Type::PointerDown ||
                             e.type == InputEvent::Type::PointerMove || e.type == InputEvent::Type::PointerUp;
        // The rest of a cancelled touch is dropped up to and including its lift. A new PointerDown
        // with the same id is a fresh press, so the id is freed and the press goes on to the guard
        // check.
        if (pointer && s.cancelled.count(e.pointerId)) {
            if (e.type != InputEvent::Type::PointerDown) {
                if (e.type == InputEvent::Type::PointerUp) s.cancelled.erase(e.pointerId);
                continue;
            }
            s.cancelled.erase(e.pointerId);
        }
        if (e.type == InputEvent::Type::PointerDown &&
            std::any_of(s.guards.begin(), s.guards.end(),
                        [&](const InputState::Guard& g) { return g.area.Contains(e.position); })) {
            s.cancelled.insert(e.pointerId);  // its moves and lift go with it
            continue;
        }
        events.push_back(e);
    }

    // Keys first, then pointer state, then the UI dispatch.
    std::vector<Key> pressed;
    for (auto& e : events) {
        if (!ValidKey(e.key)) continue;
        int k = static_cast<int>(e.key);
        if (e.type == InputEvent::Type::KeyDown) {
            // A repeated KeyDown for a held key is no new press. Down and up in one pass set both
            // edge flags and leave held false.
            if (!s.held[k]) {
                s.held[k] = true;
                s.down[k] = true;
                pressed.push_back(e.key);
            }
        } else if (e.type == InputEvent::Type::KeyUp) {
            if (s.held[k]) s.up[k] = true;
            s.held[k] = false;
        }
    }
    // Key state is settled by now, but this frame's pointer events are not applied yet, so a hook
    // that polls touches sees none of them.
    for (Key k : pressed) KeyHooks::Run(k);

    std::vector<InputEvent> pointer;
    for (auto& e : events) {
        if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) continue;
        if (!Admit(e)) continue;
        ApplyPointer(e);
        pointer.push_back(e);
    }
    // Runs after the events are applied, so a handler that polls sees the state at the end of the
    // pass. This is the dispatcher read at the start, which must outlive the pass; if a hook binds
    // another one, that takes effect next frame.
    if (dispatch) dispatch->Dispatch(pointer);
}

FrameHookRegistrar inputHook(Phase::Input, 0, "ui.input", [] { RunInputPhase(); });

}  // namespace

// ---- pointer dispatch ------------------------------------------------------------------------
void PointerDispatch::Bind(PointerDispatch* dispatch) {
    BoundDispatch() = dispatch;
}

PointerDispatch* PointerDispatch::Bound() {
    return BoundDispatch();
}

// ---- queue -----------------------------------------------------------------------------------
void InputQueue::Push(const InputEvent& e) {
    S().queue.push_back(e);
}

void InputQueue::KeyPress(Key key) {
    KeyDown(key);
    S().pendingKeyUps.push_back(key);
}

std::size_t InputQueue::Pending() {
    return S().queue.size();
}

std::vector<InputEvent> InputQueue::Drain() {
    std::vector<InputEvent> out;
    // The swap leaves an empty queue behind, so events pushed by hooks or handlers during a pass
    // wait for the next one.
    out.swap(S().queue);
    return out;
}

// ---- polling ---------------------------------------------------------------------------------
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}

void Input::SetMultiTouchEnabled(bool on) {
    auto& s = S();
    if (s.multiTouch == on) return;
    s.multiTouch = on;
    s.ignored.clear();
    s.firstTouch = -1;
    if (!on) {
        // Touches already down: the earliest one stays the only one.
        int primary = PrimaryId();
        s.firstTouch = primary;
        for (auto& [id, t] : s.touches)
            if (id != primary && !t.endedThisFrame) s.ignored.insert(id);
        // The ids were gathered first because erasing from the map inside the loop above would
        // break its iterator. These touches vanish without a PointerUp, so the dispatcher is told
        // to forget them.
        for (int id : s.ignored) {
            s.touches.erase(id);
            if (PointerDispatch* d = BoundDispatch()) d->Forget(id);
        }
    }
}

void Input::SwallowPressesIn(Rect area, double seconds) {
    if (area.width <= 0 || area.height <= 0 || seconds <= 0) return;
    S().guards.push_back({area, Time::realtimeSinceStartup() + seconds});
}

bool Input::PressSwallowedAt(Vector2 p) {
    const double now = Time::realtimeSinceStartup();
    for (const auto& g : S().guards)
        if (g.until >= now - 1e-9 && g.area.Contains(p)) return true;
    return false;
}

void Input::ReleaseHeldPointers() {
    auto& s = S();
    // Only marks the touches; the next pass turns them into PointerUp events. A second call before
    // that adds nothing, as the ids form a set.
    for (const auto& [id, t] : s.touches)
        if (!t.endedThisFrame) s.releasing.insert(id);
}

bool Input::GetMouseButton(int button) {
    return button == 0 && PrimaryId() >= 0;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().primaryDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().primaryUp;
}
Vector2 Input::mousePosition() {
    return S().primaryPosition;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& s = S();
    // The index follows press order, not finger id: with finger 3 down before finger 0, index 0 is
    // finger 3. The map is ordered by id, hence the sorted list. Check touchCount first: a bad
    // index logs an error and returns a default Touch, which looks like finger 0 just going down.
    std::vector<const TouchState*> list;
    for (auto& [id, t] : s.touches) list.push_back(&t);
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->order < b->order; });
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Errorf("Input.GetTouch: index {} out of range (touch count {})", index, list.size());
        return {};
    }
    return list[static_cast<std::size_t>(index)]->touch;
}

bool Input::GetKey(Key key) {
    return ValidKey(key) && S().held[static_cast<int>(key)];
}
bool Input::GetKeyDown(Key key) {
    return ValidKey(key) && S().down[static_cast<int>(key)];
}
bool Input::GetKeyUp(Key key) {
    return ValidKey(key) && S().up[static_cast<int>(key)];
}
bool Input::anyKeyDown() {
    for (bool d : S().down)
        if (d) return true;
    return S().primaryDown;
}

// ---- key hooks -------------------------------------------------------------------------------
KeyHooks::Token KeyHooks::Bind(Key key, std::string name, std::function<void()> action) {
    auto& h = Hooks();
    // Tokens count up, so a stale one does not unbind a later binding.
    Token t = h.next++;
    h.bindings.push_back({t, key, std::move(name), std::move(action)});
    return t;
}

void KeyHooks::Unbind(Token token) {
    auto& b = Hooks().bindings;
    b.erase(std::remove_if(b.begin(), b.end(), [&](const Binding& x) { return x.token == token; }), b.end());
}

std::vector<KeyHooks::Binding> KeyHooks::Bindings() {
    return Hooks().bindings;
}

void KeyHooks::Run(Key key) {
    // Works on a copy, so an action may bind or unbind hooks. A hook removed by an earlier action
    // still runs this time, and one added waits for the next press.
    auto copy = Hooks().bindings;
    for (auto& b : copy) {
        if (b.key != key || !b.action) continue;
        try {
            b.action();
        } catch (const std::exception& e) {
            Log::Errorf("[Exception]{} (key hook {} on {})", e.what(), b.name, KeyName(key));
        }
    }
}

}  // namespace engine
