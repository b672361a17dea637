#pragma once
// platform::Device: the registry of the phone's services. Game code reaches each service through
// its accessor (Device::Vibration().Vibrate(100), Device::Network().HasInternet(), ...); the
// active implementation is the deterministic stand-in unless a test installs another one.
// The stand-ins stay reachable through StandIns() for their recorders, switches and the queries
// the window draws (toasts, device notices, the shake marker).
//
// ResetAll() (registered with engine::StaticReset, so World::Reset runs it) puts every stand-in
// back as the active implementation, clears the recorders and restores the start-up state given
// by Configure(): reachability (--offline), the clock, the data folder and app settings.
//
// The window's debug keys: F2 = ToggleOffline(), F3 = ToggleBackground(). Window events map to
// StandIns().lifecycle.OnWindowMinimized / OnWindowRestored / OnWindowFocus /
// OnWindowCloseRequested.

#include <memory>
#include <string>
#include <vector>

#include "platform/device/AppInfoStandIn.h"
#include "platform/device/ClockStandIn.h"
#include "platform/device/IntentStandIn.h"
#include "platform/device/LifecycleStandIn.h"
#include "platform/device/NoticeBoard.h"
#include "platform/device/ReachabilityStandIn.h"
#include "platform/device/ToastStandIn.h"
#include "platform/device/VibrationStandIn.h"

namespace platform {

// Start-up state of the device, set once by the app from its command line.
struct DeviceConfig {
    std::string dataDir;       // --data-dir; empty: the user's data folder
    std::string settingsPath;  // empty: AppSettings::DefaultPath() (assets/app.json)
    bool offline = false;      // --offline: the network starts not reachable
    bool hostClock = false;    // the window reads the host's local clock
    LocalDateTime clockStart = ClockStandIn::DefaultStart();
};

struct DeviceStandIns {
    NoticeBoard notices{2.0};  // device notices: intents, debug toggles
    VibrationStandIn vibration;
    ToastStandIn toasts;
    IntentStandIn intents{&notices};
    AppInfoStandIn app;
    ReachabilityStandIn network;
    LifecycleStandIn lifecycle;
    ClockStandIn clock;
};

// What the window draws over the game for the device, read once per rendered frame.
struct DeviceOverlay {
    std::vector<VisibleNotice> toasts;   // the game's toasts, oldest first
    std::vector<VisibleNotice> notices;  // device notices (intents, debug toggles), oldest first
    bool shaking = false;                // a vibration is running: draw the shake marker
    double shakeRemaining = 0;           // real seconds left of it
    bool inBackground = false;           // F3 left the app
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Device {
public:
    // ---- the active implementations ----
    static VibrationService& Vibration();
    static ToastService& Toast();
    static IntentService& Intents();
    static AppInfoService& App();
    static ReachabilityService& Network();
    static LifecycleService& Lifecycle();
    static ClockService& Clock();

    // ---- the stand-ins ----
    static DeviceStandIns& StandIns();

    // ---- swapping (tests): nullptr puts the stand-in back; ResetAll does so for all ----
    static void SetVibration(std::unique_ptr<VibrationService> impl);
    static void SetToast(std::unique_ptr<ToastService> impl);
    static void SetIntents(std::unique_ptr<IntentService> impl);
    static void SetApp(std::unique_ptr<AppInfoService> impl);
    static void SetNetwork(std::unique_ptr<ReachabilityService> impl);
    static void SetLifecycle(std::unique_ptr<LifecycleService> impl);
    static void SetClock(std::unique_ptr<ClockService> impl);

    // ---- start-up state ----
    // Stores the configuration and resets every service to it (reads the settings file again
    // when its path changed).
    static void Configure(const DeviceConfig& config);
    static const DeviceConfig& Config();
    static void ResetAll();

    // ---- window ----
    static DeviceOverlay Overlay();

    // ---- debug keys (window) ----
    // F2: local network <-> not reachable, seen from the next frame; shows a device notice.
    static void ToggleOffline();
    // F3: leave the app (pause(true), focus(false)) or come back (pause(false), focus(true)).
    static void ToggleBackground();
};

}  // namespace platform
