#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/ConsentGate.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(AdsManager)

engine::Ref<AdsManager> AdsManager::instance;
static engine::StaticResetRegistrar resetAds([] { AdsManager::instance.Reset(); });

void AdsManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(NodePtr());
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void AdsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AdsManager::ShowBanner() {
    engine::Log::Error("=============== ShowBanner");
    _bannerShowing = true;
}

void AdsManager::SetDone() {
    if (engine::Prefs::HasKey("done_ads")) return;
    engine::Prefs::SetInt("done_ads", 1);
    engine::Prefs::Save();
}

void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position) {
    if (isDebug) {
        if (actionDone) actionDone();
        return;
    }
    // Consent gate: before consent is decided no video is asked for; it counts as not ready.
    if (!_rewardedReady || !ConsentGate::IsDecided()) {
        platform::Device::Toast().Show("Ads not ready yet!");
        if (platform::Device::Network().HasInternet()) {
            if (AnalyticsManager::instance)
                AnalyticsManager::instance->LogEvent(
                    "reward_ad", {{"placement", "RewardedVideoAdNotReady_InternetReady"}, {"error", ""}});
            return;  // actionDone never runs
        }
        // Offline: the AdMob rewarded video stands in when one is loaded (none until the SDK is
        // wired in).
        platform::Device::Toast().Show("No internet connection!");
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->LogEvent(
                "reward_ad", {{"placement", "RewardedVideoAdNotReady_InternetNotReady"}, {"error", ""}});
        return;
    }
    // A ready video is shown by the mediation layer, which runs actionDone 0.2 s (real time) after
    // the reward event; that layer arrives with the SDK.
    (void)position;
}

engine::Task AdsManager::ClearResumeFromAdsLater() {
    co_await engine::Wait(this, 2.0);
    AppOpenAdManager::ResumeFromAds = false;
}

void AdsManager::HideMRECs() {
    engine::Log::Error("================== HideMRECs");
    _mrecShowing = false;
    engine::StartTask(this, ClearResumeFromAdsLater());
}

void AdsManager::ShowMRECsBottom() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    int showMrec = rc ? rc->show_mrec : 1;
    if (showMrec == 0) return;
    _bannerShowing = false;
    _mrecShowing = true;
}
