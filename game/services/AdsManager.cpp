#include "game/services/AdsManager.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(AdsManager)

KeptInstance<AdsManager> AdsManager::instance;

void AdsManager::Awake() { instance.Claim(*this); }

void AdsManager::OnDestroy() { instance.Release(*this); }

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
    if (!_rewardedReady) {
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
