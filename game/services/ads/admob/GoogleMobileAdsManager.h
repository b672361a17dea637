#pragma once
// GoogleMobileAdsManager: the AdMob layer and the one entry for interstitials.
//
// The entry, ShowAdUnit(actionDone, position, hasAd, ignore_ads_interval) with the placements
// "step", "home", "next_click", "replay_click", "home_click": actionDone runs exactly once, at
// once with the ad layer's debug switch (AdsManager::isDebug), when "done_ads" is not in the
// preferences store, when the interval flag is down ("miss time"), when native_inter_on_off is off
// on the native path, or when no ad of the chosen kind is ready; otherwise when the shown
// interstitial closes. inter_format 1: the MAX interstitial when ready (ResumeFromAds set first),
// else the AdMob one; any other value: the native interstitial (NativeInterManager), which the
// MAX interstitial backfills under "backfill_inter" when no native ad is loaded.
//
// The AdMob layer keeps an interstitial, a splash interstitial and a rewarded video loaded
// (InitialAds at wake unless isDebug), retrying failed loads after 2^min(6, n) s of scaled time
// and reloading each 0.5 s after it closed or failed to show. Its events reach the game on the
// main thread. actionFullAds holds the continuation of the full-screen ad on screen.
//
// The rewarded video on screen is never destroyed: it is reloaded after it closes (or failed to
// show), not while it is open, and its revenue is read from the very ad that raised the paid event.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/framework/singletons/KeptInstance.h"
#include "platform/sdk/AdMobService.h"

class GoogleMobileAdsManager : public engine::Component {
    ENGINE_COMPONENT(GoogleMobileAdsManager, "GoogleMobileAdsManager")
public:
    static KeptInstance<GoogleMobileAdsManager> instance;
    static std::string forceAdsPosition;
    static std::function<void()> actionFullAds;
    // The fixed targeting keyword of the interstitial requests.
    static constexpr const char* kKeyword = "casual-game";

    bool doneAdsInterval = true;
    bool doneCollapInterval = true;
    std::string InterAdUnitId = "ca-app-pub-0000000000000000/1000000001";
    std::string SplashInterAdUnitId = "ca-app-pub-0000000000000000/1000000002";
    std::string BannerAdUnitId = "ca-app-pub-0000000000000000/1000000003";
    std::string RewardAdUnitId = "ca-app-pub-0000000000000000/1000000004";
    bool isBannerShowing = false;
    std::shared_ptr<platform::FullScreenAd> interstitialAd;
    std::shared_ptr<platform::FullScreenAd> splashInterstitialAd;
    std::shared_ptr<platform::FullScreenAd> rewardedAd;
    std::shared_ptr<platform::BannerView> bannerViewAd;
    bool isDebug = false;
    int interstitialRetryAttempt = 0;
    int splashInterstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // ---- the entry ----
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                    std::function<void(bool)> hasAd = nullptr, bool ignore_ads_interval = false);
    bool CanShowByInterval() const { return doneAdsInterval; }
    // ads_interval seconds of real time, then doneAdsInterval = true. A wait started while another
    // runs does not cancel it: the earlier one still ends on its own time.
    void WaitEndAdsInterval();

    // ---- loading ----
    void InitialAds();
    void LoadInterstitialAd();
    void LoadSplashInterstitialAd();
    void LoadRewardAd();

    // ---- showing ----
    void ShowAdInter(std::function<void()> action);
    void ShowAdInterAsAOA(std::function<void()> action);
    void ShowSplashAdInter(std::function<void()> action);
    void ShowRewardVideo(std::function<void()> doneAction);
    bool CanShowReward() const { return rewardedAd && rewardedAd->CanShowAd(); }
    bool IsSplashReady() const { return splashInterstitialAd && splashInterstitialAd->CanShowAd(); }
    // One of this layer's full-screen ads is on screen (from its show to its close or failure).
    bool IsShowingFullScreen() const { return _interShowing || _rewardedShowing; }
    void LogRewardResponseInfo();
    void LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error);

    // ---- the banner (complete, not started by the game) ----
    void ShowBanner();
    void HideBanner();
    void LoadBannerAds();
    void ReloadBanner();
    void CreateBannerView();
    void DestroyBanner();
    void SetCollapInterval();

private:
    enum class Kind { Inter, Splash, Reward };
    void Load(Kind kind);
    void OnLoaded(Kind kind, std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* error);
    void RegisterInterEvents(Kind kind, const std::shared_ptr<platform::FullScreenAd>& ad);
    void RegisterRewardEvents(const std::shared_ptr<platform::FullScreenAd>& ad);
    void OnInterClosed(Kind kind);
    void ShowInterstitial(const std::shared_ptr<platform::FullScreenAd>& ad, std::function<void()> action);
    void RegisterBannerEvents();
    engine::Task IntervalWait(double seconds);
    engine::Task CollapWait(double seconds);

    bool _rewardedShowing = false;
    std::function<void()> _grantedReward;  // granted while the video shows; run at its close
    bool _interShowing = false;
};
