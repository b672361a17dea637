#include "platform/sdk/Sdk.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/World.h"
#include "platform/sdk/AdTouches.h"

namespace platform {
namespace {

// context comes before standIns because they are built from a reference to it and must be
// destroyed first. configured is the copy that a reset restores after SetScenario.
struct State {
    SdkConfig config;
    AdScenario configured = AdScenario::Defaults();
    SdkContext context;
    SdkStandIns standIns{context};
    AdTouches touches;
    std::unique_ptr<AdMobService> admob;
    std::unique_ptr<MaxService> max;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<RemoteConfigService> remoteConfig;

    // config and configured must be set before this runs. The timeline is emptied before the
    // scenario changes, so no callback scheduled under the old one is left to run. SetInteractive
    // and SetFile follow the Reset of their object so that the configured values stand afterwards.
    void Apply() {
        admob.reset();
        max.reset();
        analytics.reset();
        attribution.reset();
        remoteConfig.reset();
        context.scheduler.Reset();
        context.screen.Reset();
        touches.Reset();
        context.screen.SetInteractive(config.interactive);
        context.scenario = configured;
        standIns.admob.Reset();
        standIns.max.Reset();
        standIns.analytics.Reset();
        standIns.analytics.SetFile(config.analyticsFile);
        standIns.attribution.Reset();
        standIns.remoteConfig.Reset();
    }
};

// Built on first use, so callers in other sources do not depend on the order of static
// initialization.
State& S() {
    static State state;
    return state;
}

template <class T>
T& Active(const std::unique_ptr<T>& impl, T& standIn) {
    return impl ? *impl : standIn;
}

// SDK callbacks come due at the start of a frame, after the device's own hand-overs.
const engine::FrameHookRegistrar kTimelineHook(engine::Phase::Input, -900, "sdk timeline",
                                               [] { S().context.scheduler.Advance(); });

// Then the ads take the taps that land on them, before the game's input sees any.
const engine::FrameHookRegistrar kTouchHook(engine::Phase::Input, -800, "ad touches",
                                            [] { S().touches.Route(); });

const engine::StaticResetRegistrar kReset([] { Sdk::ResetAll(); });

}  // namespace

AdMobService& Sdk::AdMob() {
    return Active<AdMobService>(S().admob, S().standIns.admob);
}
MaxService& Sdk::Max() {
    return Active<MaxService>(S().max, S().standIns.max);
}
AnalyticsService& Sdk::Analytics() {
    return Active<AnalyticsService>(S().analytics, S().standIns.analytics);
}
AttributionService& Sdk::Attribution() {
    return Active<AttributionService>(S().attribution, S().standIns.attribution);
}
RemoteConfigService& Sdk::RemoteConfig() {
    return Active<RemoteConfigService>(S().remoteConfig, S().standIns.remoteConfig);
}

SdkStandIns& Sdk::StandIns() {
    return S().standIns;
}
SdkContext& Sdk::Context() {
    return S().context;
}

void Sdk::SetAdMob(std::unique_ptr<AdMobService> impl) {
    S().admob = std::move(impl);
}
void Sdk::SetMax(std::unique_ptr<MaxService> impl) {
    S().max = std::move(impl);
}
void Sdk::SetAnalytics(std::unique_ptr<AnalyticsService> impl) {
    S().analytics = std::move(impl);
}
void Sdk::SetAttribution(std::unique_ptr<AttributionService> impl) {
    S().attribution = std::move(impl);
}
void Sdk::SetRemoteConfig(std::unique_ptr<RemoteConfigService> impl) {
    S().remoteConfig = std::move(impl);
}

std::vector<std::string> Sdk::Configure(const SdkConfig& config) {
    std::vector<std::string> errors;
    S().config = config;
    S().configured =
        config.scenarioPath.empty() ? AdScenario::Defaults() : AdScenario::Load(config.scenarioPath, errors);
    for (const auto& e : errors) engine::Log::Errorf("Ad scenario: {} (the default is used)", e);
    S().Apply();
    return errors;
}

const SdkConfig& Sdk::Config() {
    return S().config;
}

// Changes only the running copy, which the next Apply overwrites; callbacks already scheduled stay
// queued.
void Sdk::SetScenario(const AdScenario& scenario) {
    S().context.scenario = scenario;
}

void Sdk::ResetAll() {
    S().Apply();
}

bool Sdk::PressClose() {
    return S().context.screen.PressClose();
}

SdkOverlay Sdk::Overlay() {
    SdkOverlay o;
    o.fullScreen = S().context.screen.Showing();
    o.banner = S().standIns.max.Banner();
    o.mrec = S().standIns.max.MRec();
    return o;
}

}  // namespace platform
