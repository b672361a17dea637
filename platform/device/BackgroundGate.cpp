#include "platform/device/BackgroundGate.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "platform/device/Device.h"

namespace platform {

namespace {

bool IsHooked(engine::Key key, const std::vector<engine::KeyHooks::Binding>& bindings) {
    return std::any_of(bindings.begin(), bindings.end(), [key](const auto& b) { return b.key == key; });
}

// Drops every queued event but the hooked keys; returns whether one is left.
bool KeepOnlyHookedKeys() {
    // Hooked events are pushed back in their original order. Key releases count as well as
    // presses, so either one lets a frame run.
    const auto bindings = engine::KeyHooks::Bindings();
    bool kept = false;
    for (const engine::InputEvent& e : engine::InputQueue::Drain()) {
        const bool key =
            e.type == engine::InputEvent::Type::KeyDown || e.type == engine::InputEvent::Type::KeyUp;
        if (!key || !IsHooked(e.key, bindings)) continue;
        engine::InputQueue::Push(e);
        kept = true;
    }
    return kept;
}

}  // namespace

BackgroundGate::Decision BackgroundGate::Before(double delta) {
    if (!Device::StandIns().lifecycle.IsInBackground()) {
        // Clearing the flag lets the next departure get its own first frame.
        _wasInBackground = false;
        return {true, delta};
    }
    const bool hookedKey = KeepOnlyHookedKeys();
    const bool justLeft = !_wasInBackground;
    _wasInBackground = true;
    // The first background call returns {true, 0}; later ones return {false, 0} unless a hooked
    // key is queued.
    return {justLeft || hookedKey, 0.0};
}

}  // namespace platform
