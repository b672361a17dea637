#pragma once
// platform::Sdk: the registry of the vendor SDKs. Game code reaches each through its accessor
// (Sdk::AdMob().Load(...), Sdk::Max().ShowInterstitial(...), Sdk::Analytics().LogEvent(...),
// Sdk::Attribution(), Sdk::RemoteConfig()); the active implementation is the scripted stand-in
// unless a test installs another one. The stand-ins stay reachable through StandIns() for their
// recorders, and the window reads Overlay() to draw the ads.
//
// Configure() (the app, once): the ad scenario file (assets/ad-scenario.json unless --ads FILE),
// the analytics file (<data folder>/analytics.jsonl) and whether ads wait for their close button
// (the window) or close by the scenario (headless). Problems in the scenario are logged at error
// level, each naming its field, and those fields keep their defaults.
//
// ResetAll() (run by World::Reset through engine::StaticReset): stand-ins active again, recorders
// and timelines empty, the configured scenario back. Tests may SetScenario() after that.

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdMobStandIn.h"
#include "platform/sdk/AnalyticsStandIn.h"
#include "platform/sdk/AttributionStandIn.h"
#include "platform/sdk/MaxStandIn.h"
#include "platform/sdk/RemoteConfigStandIn.h"
#include "platform/sdk/SdkContext.h"

namespace platform {

struct SdkConfig {
    std::string scenarioPath;   // empty: no file, the built-in defaults
    std::string analyticsFile;  // empty: analytics kept in memory only
    bool interactive = false;   // the window: full-screen ads wait for their close button
};

struct SdkStandIns {
    explicit SdkStandIns(SdkContext& c) : admob(c), max(c), remoteConfig(c) {}
    AdMobStandIn admob;
    MaxStandIn max;
    AnalyticsStandIn analytics;
    AttributionStandIn attribution;
    RemoteConfigStandIn remoteConfig;
};

// What the window draws for the ads, read once per rendered frame.
struct SdkOverlay {
    ShowingAd fullScreen;
    MaxViewState banner;
    MaxViewState mrec;
};

class Sdk {
public:
    static AdMobService& AdMob();
    static MaxService& Max();
    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static RemoteConfigService& RemoteConfig();

    static SdkStandIns& StandIns();
    static SdkContext& Context();

    static void SetAdMob(std::unique_ptr<AdMobService> impl);
    static void SetMax(std::unique_ptr<MaxService> impl);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> impl);
    static void SetAttribution(std::unique_ptr<AttributionService> impl);
    static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> impl);

    // Returns the scenario problems (already logged).
    static std::vector<std::string> Configure(const SdkConfig& config);
    static const SdkConfig& Config();
    static void SetScenario(const AdScenario& scenario);
    static void ResetAll();

    // The window's close button of the full-screen ad; false when none is on screen.
    static bool PressClose();
    static SdkOverlay Overlay();
};

}  // namespace platform
