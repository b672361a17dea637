#pragma once
// AdsManager: the AppLovin MAX layer. It starts the SDK, keeps an interstitial and a rewarded
// video loaded, creates the bottom banner and the medium rectangle (MREC), shows and hides them,
// reports ad events and revenue, and answers the rewarded requests "unlock" (a locked lobby tile)
// and "unlock_item" (an in-level offer), falling back offline to the AdMob rewarded video.
//
// Debug switch (isDebug, set in the scene): the SDK is not started; interstitial and rewarded
// requests run their continuation at once, inside the call; no banner or MREC is ever shown.
//
// Continuations:
//   actionFullAds   the MAX interstitial on screen: runs once when it closes or fails to display
//   actionRewarded  the MAX rewarded video: runs once, 0.2 s of real time after the reward; a video
//                   hidden without a reward, or failing to display, drops it (it never runs later,
//                   and no interstitial ever runs it)
//   the granted part  ShowRewardVideo's `granted`, when given, runs the moment the reward is granted
//                   (before the wait, on every path that grants one): what must be saved of the
//                   reward goes there, so a game killed during the wait still has it at its next
//                   start
// Retries: each format reloads after 2^min(6, n) s of scaled time after n consecutive failures.
//
// Geometry: where the banner and the medium rectangle cover the screen right now, in canvas
// points (empty while hidden or without an ad, and always with the debug switch). Each frame the
// banner's strip is kept free of the game's canvases (engine::Canvas::SetBottomInset), so the
// tool bar and every bottom button stand on the banner instead of under it.
//
// HideMRECs clears AppOpenAdManager::ResumeFromAds 2 s later only when none of the game's
// full-screen ads (MAX, AdMob, app-open) is on screen then; closing that ad clears it itself.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/framework/singletons/KeptInstance.h"
#include "platform/sdk/MaxService.h"

class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager, "AdsManager")
public:
    static KeptInstance<AdsManager> instance;
    static std::function<void()> actionFullAds;
    static std::function<void()> actionRewarded;
    static std::function<void()> rewardGranted;  // the granted part of actionRewarded's request
    static std::string forceAdsPosition;
    static std::string rewardAdsPosition;
    static constexpr int MRECX_DP = 300;
    static constexpr int MRECY_DP = 250;

    bool isDebug = false;
    bool doneAdsInterval = true;
    double waitRewarded = 0;  // real seconds, made at start
    std::string InterstitialAdUnitId = "max-inter-0000000001";
    std::string RewardedAdUnitId = "max-reward-0000000001";
    std::string BannerAdUnitId = "max-banner-0000000001";
    std::string MrecAdUnitId = "max-mrec-0000000001";
    bool isBannerShowing = false;
    bool isAdsShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int mrecsRetryAttempt = 0;
    int tracking_timeLoadAds = 0;
    float screenDensity = 0;
    float mrecBottomX = 0;
    float mrecBottomY = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Height of the banner's strip at the bottom of the canvas (0 while no banner shows).
    float BannerHeight() const;
    engine::Rect BannerBox() const;
    // The medium rectangle's box on the canvas (0 x 0 while none shows).
    engine::Rect MRECBox() const;

    // ---- interstitial ----
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                    std::function<void(bool)> hasAd = nullptr, bool ignore_ads_interval = false);
    bool CanShowInter() const;
    void LoadInterstitial();

    // ---- rewarded video ----
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position = "",
                         std::function<void()> granted = nullptr);
    void LoadRewardedAd();
    // Whether the MAX rewarded video is ready.
    bool IsRewardedReady() const;

    // ---- "done_ads" and the interval ----
    // Creates "done_ads" = 1 and flushes the store, unless the key exists.
    void SetDone();
    bool IsDone() const;
    // As GoogleMobileAdsManager's: a new wait leaves a running one alone.
    void WaitEndAdsInterval();
    void SetAdsInterval();
    void CheckResetAdsInterval();

    // ---- banner and MREC ----
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void DelayInitBanner();
    void DelayInitMrecs();
    void ShowMRECsBottom();
    void ShowMRECCustom();
    void ShowMRECsLeft();
    void ShowMRECsTop();
    void ShowMRECsCenter() {}
    void HideMRECs();
    void HideMRECsAndShowBanner();
    // The banner / MREC the game asked for (with the debug switch nothing reaches the SDK).
    bool IsBannerShowing() const { return _bannerShowing; }
    bool IsMRECShowing() const { return _mrecShowing; }
    // The MAX medium rectangle has loaded (its view has something to show).
    bool IsMRECLoaded() const { return _mrecLoaded; }

    // ---- helpers ----
    void ShowMessage(const std::string& message);
    bool CheckInternet() const;
    bool IsNoAds() const;
    void LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error);
    void ReinitAdSdk();
    void TryInitAndRequestAd();
    // A MAX interstitial or rewarded video is on screen.
    bool IsShowingFullScreen() const { return _interShowing || _rewardShowing; }

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void ShowMRECsHandel();
    void OnInterstitialFinished(bool failed);
    void SendRevenue(const platform::MaxAdInfo& info);
    engine::Task IntervalWait(double seconds);
    engine::Task RewardAfterWait(std::function<void()> action);
    engine::Task SetOnHideMRECCanShowAOA();

    bool _bannerShowing = false;
    bool _mrecShowing = false;
    bool _mrecLoaded = false;
    bool _interShowing = false;
    bool _rewardShowing = false;
    bool _rewardGranted = false;
};
