#pragma once
// Input: platform events in, polling out (ENGINE-SEMANTICS §6.3, §6.4).
//
// The window, test harnesses and input scripts all push the same platform events into the
// InputQueue; phase 1 of the next frame consumes them: key state first (and the key hooks bound
// to keys going down), then pointer state, then the UI event system's dispatch per pointer in id
// order. Pointers are touches with finger ids from 0 (the window's left mouse button is touch 0).
// With multi-touch off only the first touch exists: a second one is ignored until it lifts, even
// if the first lifts before it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class Key : int {
    None = 0,
    Back,  // Escape in the window, the device's back key
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

// "Escape"/"Back", "F1".."F12", "A".."Z", "0".."9", "Return", "Space", ... (case-insensitive).
Key KeyFromName(std::string_view name);
const char* KeyName(Key key);

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    int pointerId = 0;
    Vector2 position{0, 0};  // screen points of the 1080 x 1920 canvas, y up
    Key key = Key::None;
};

class InputQueue {
public:
    static void Push(const InputEvent& e);
    static void PointerDown(int id, Vector2 position) {
        Push({InputEvent::Type::PointerDown, id, position, Key::None});
    }
    static void PointerMove(int id, Vector2 position) {
        Push({InputEvent::Type::PointerMove, id, position, Key::None});
    }
    static void PointerUp(int id, Vector2 position) {
        Push({InputEvent::Type::PointerUp, id, position, Key::None});
    }
    static void KeyDown(Key key) { Push({InputEvent::Type::KeyDown, 0, {}, key}); }
    static void KeyUp(Key key) { Push({InputEvent::Type::KeyUp, 0, {}, key}); }
    // Taps a key: down now, up in the frame after.
    static void KeyPress(Key key);
    static std::size_t Pending();
    // Engine use (phase 1): takes every queued event.
    static std::vector<InputEvent> Drain();
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

// Polling, valid from phase 1 of the frame on.
class Input {
public:
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Primary pointer: touch 0 / the mouse, or the first touch when multi-touch is off.
    static bool GetMouseButton(int button);      // held (button 0 = primary pointer)
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // lifted this frame
    static Vector2 mousePosition();              // last primary position (kept after the lift)
    static bool PrimaryHeld() { return GetMouseButton(0); }
    static Vector2 PrimaryPosition() { return mousePosition(); }

    // The app lets go of every held touch, as a phone cancels its touches when the app leaves
    // the front: at the next input phase each one lifts where it is (a PointerUp for the game and
    // the UI, once), ahead of queued events; the player's own lift of it later is dropped.
    static void ReleaseHeldPointers();
    // A press that lands in `area` (screen points) within `seconds` of device time from now is
    // swallowed with its moves and lift: where the close button of an ad was that just went
    // away, a click on what lay under it is worse than a missed close.
    static void SwallowPressesIn(Rect area, double seconds);
    // Whether a press at `p` would be swallowed now.
    static bool PressSwallowedAt(Vector2 p);

    static int touchCount();  // touches down now (lifted ones included in the frame they lift)
    static Touch GetTouch(int index);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);  // true only in the frame whose phase 1 saw the press
    static bool GetKeyUp(Key key);
    static bool BackKeyDown() { return GetKeyDown(Key::Back); }
    static bool anyKeyDown();
};

// Where the input phase sends pointer events: the UI event system binds itself here (input sits
// below the UI and does not know it). Without a binding, pointer state is still kept for polling.
class PointerDispatch {
public:
    virtual ~PointerDispatch() = default;
    // Phase 1 begins (before key hooks run).
    virtual void BeginFrame() = 0;
    // The frame's admitted pointer events, in queue order.
    virtual void Dispatch(const std::vector<InputEvent>& events) = 0;
    // A held pointer stops existing for the game (multi-touch switched off): no event is sent.
    virtual void Forget(int pointerId) = 0;
    // The world is reset, right after the input state.
    virtual void Reset() = 0;

    // The binding survives World resets; null unbinds.
    static void Bind(PointerDispatch* dispatch);
    static PointerDispatch* Bound();
};

// Key hooks: platform code and tools bind a key to an action that runs in phase 1 when that key
// goes down (F1 FPS display, F4 fast-forward, ...). Bindings survive World resets.
class KeyHooks {
public:
    using Token = int;
    static Token Bind(Key key, std::string name, std::function<void()> action);
    static void Unbind(Token token);
    struct Binding {
        Token token;
        Key key;
        std::string name;
        std::function<void()> action;
    };
    static std::vector<Binding> Bindings();
    // Engine use: runs the actions bound to a key.
    static void Run(Key key);
};

}  // namespace engine
