#include "platform/device/Device.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/World.h"

namespace platform {
namespace {

struct State {
    DeviceConfig config;
    AppSettings settings;
    std::string settingsLoadedFrom;
    DeviceStandIns standIns;
    std::unique_ptr<VibrationService> vibration;
    std::unique_ptr<ToastService> toast;
    std::unique_ptr<IntentService> intents;
    std::unique_ptr<AppInfoService> app;
    std::unique_ptr<ReachabilityService> network;
    std::unique_ptr<LifecycleService> lifecycle;
    std::unique_ptr<ClockService> clock;

    State() { Apply(); }

    void LoadSettingsIfNeeded() {
        // The default path is worked out again on each call because it can change once assets are
        // loaded.
        std::string path = config.settingsPath.empty() ? AppSettings::DefaultPath() : config.settingsPath;
        // Settings are read once per path, so edits to the same file are not picked up by a reset.
        // A path whose file was missing counts as loaded too, with the defaults.
        if (path == settingsLoadedFrom) return;
        settings = AppSettings::Load(path);
        settingsLoadedFrom = path;
    }

    void Apply() {
        LoadSettingsIfNeeded();
        // Destroys installed replacements, so a reference obtained earlier from an accessor must
        // not be used after a reset if it pointed to one.
        vibration.reset();
        toast.reset();
        intents.reset();
        app.reset();
        network.reset();
        lifecycle.reset();
        clock.reset();
        auto& s = standIns;
        s.notices.Clear();
        s.vibration.Reset();
        s.toasts.Reset();
        s.intents.Reset();
        // Must come before the app's Reset, which takes the density from the stored settings.
        // SetDataDir turns an empty folder name into the user's default one.
        s.app.ApplySettings(settings);
        s.app.SetDataDir(config.dataDir);
        s.app.Reset();
        s.network.Reset(config.offline ? NetworkReachability::NotReachable
                                       : NetworkReachability::ReachableViaLocalAreaNetwork);
        s.lifecycle.Reset();
        s.clock.Reset(config.clockStart, config.hostClock);
    }
};

State& S() {
    // A function-local static is built on first use, so static initialisers in other source files
    // can call in at any point.
    static State state;
    return state;
}

// The choice is made on every call, so callers that fetch the service each time follow a swap at
// once; a kept reference does not.
template <class T>
T& Active(const std::unique_ptr<T>& impl, T& standIn) {
    return impl ? *impl : standIn;
}

// Toasts and device notices come on screen at the start of the frame after they were posted.
const engine::FrameHookRegistrar kNoticeHook(engine::Phase::Input, -1000, "device notices", [] {
    auto& s = S().standIns;
    s.toasts.Advance();
    s.notices.Advance();
});

// The lambda delays the call until a reset happens; registering it does not build the State.
const engine::StaticResetRegistrar kReset([] { Device::ResetAll(); });

}  // namespace

VibrationService& Device::Vibration() {
    return Active<VibrationService>(S().vibration, S().standIns.vibration);
}
ToastService& Device::Toast() {
    return Active<ToastService>(S().toast, S().standIns.toasts);
}
IntentService& Device::Intents() {
    return Active<IntentService>(S().intents, S().standIns.intents);
}
AppInfoService& Device::App() {
    return Active<AppInfoService>(S().app, S().standIns.app);
}
ReachabilityService& Device::Network() {
    return Active<ReachabilityService>(S().network, S().standIns.network);
}
LifecycleService& Device::Lifecycle() {
    return Active<LifecycleService>(S().lifecycle, S().standIns.lifecycle);
}
ClockService& Device::Clock() {
    return Active<ClockService>(S().clock, S().standIns.clock);
}

DeviceStandIns& Device::StandIns() {
    return S().standIns;
}

// Assigning destroys the previous replacement, so references to it end here. The same goes for the
// other setters.
void Device::SetVibration(std::unique_ptr<VibrationService> impl) {
    S().vibration = std::move(impl);
}
void Device::SetToast(std::unique_ptr<ToastService> impl) {
    S().toast = std::move(impl);
}
void Device::SetIntents(std::unique_ptr<IntentService> impl) {
    S().intents = std::move(impl);
}
void Device::SetApp(std::unique_ptr<AppInfoService> impl) {
    S().app = std::move(impl);
}
void Device::SetNetwork(std::unique_ptr<ReachabilityService> impl) {
    S().network = std::move(impl);
}
void Device::SetLifecycle(std::unique_ptr<LifecycleService> impl) {
    S().lifecycle = std::move(impl);
}
void Device::SetClock(std::unique_ptr<ClockService> impl) {
    S().clock = std::move(impl);
}

// Install replacements after this call, since applying the configuration removes them. If this is
// the first use of the State, it is first built with a default configuration and then set to this
// one.
void Device::Configure(const DeviceConfig& config) {
    S().config = config;
    S().Apply();
}

// Returns the live configuration, so a kept reference shows later Configure calls.
const DeviceConfig& Device::Config() {
    return S().config;
}

void Device::ResetAll() {
    S().Apply();
}

DeviceOverlay Device::Overlay() {
    auto& s = S().standIns;
    // The result holds its own values, so it stays as it was when the services move on.
    DeviceOverlay o;
    o.toasts = s.toasts.Visible();
    o.notices = s.notices.Visible();
    o.shakeRemaining = s.vibration.ShakeRemaining();
    // Derived from the remaining time so the two cannot disagree: 0.3 gives true, 0 gives false.
    o.shaking = o.shakeRemaining > 0;
    o.inBackground = s.lifecycle.IsInBackground();
    o.network = s.network.Reachability();
    return o;
}

void Device::ToggleOffline() {
    auto& s = S().standIns;
    // Toggle returns the state just chosen, which the notice names even though readers see the
    // change from the next frame.
    NetworkReachability next = s.network.Toggle();
    s.notices.Post(next == NetworkReachability::NotReachable ? "Network: offline" : "Network: local network");
}

void Device::ToggleBackground() {
    auto& s = S().standIns;
    bool background = s.lifecycle.ToggleBackground();
    s.notices.Post(background ? "App in the background (F3 to return)" : "App back in front");
}

}  // namespace platform
