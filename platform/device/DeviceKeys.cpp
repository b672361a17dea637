/*
 * Binds two debug keys to the Device toggles during static initialisation and keeps their tokens
 * for unbinding. Binding and unbinding can be repeated without harm because both check Bound
 * first.
 */
#include "platform/device/DeviceKeys.h"

#include "engine/input/Input.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

struct Tokens {
    engine::KeyHooks::Token offline = 0;
    engine::KeyHooks::Token background = 0;
};

// Function-local, so the tokens exist whenever Bind is called during static initialisation.
Tokens& T() {
    static Tokens t;
    return t;
}

const struct AutoBind {
    AutoBind() { DeviceKeys::Bind(); }
} kAutoBind;

}  // namespace

void DeviceKeys::Bind() {
    if (Bound()) return;
    T().offline =
        engine::KeyHooks::Bind(engine::Key::F2, "device: toggle offline", [] { Device::ToggleOffline(); });
    T().background = engine::KeyHooks::Bind(engine::Key::F3, "device: leave / return to the app",
                                            [] { Device::ToggleBackground(); });
}

void DeviceKeys::Unbind() {
    if (!Bound()) return;
    engine::KeyHooks::Unbind(T().offline);
    engine::KeyHooks::Unbind(T().background);
    // Zeroed tokens make Bound false, which lets Bind work again.
    T() = Tokens{};
}

// One token is enough, as both are set and cleared together.
bool DeviceKeys::Bound() {
    return T().offline != 0;
}

}  // namespace platform
