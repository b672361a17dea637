/*
 * Drives the MAX interstitial, rewarded video, banner and MREC, and decides when an interstitial
 * may interrupt the game. After consent Awake starts the SDK, and OnSdkInitialized registers the
 * handlers of the four kinds and begins their loads; from there SDK events chain the retries and
 * reloads through timed tasks. A full-screen show parks the caller's continuation in a static
 * slot, which the closing or reward event empties and runs. doneAdsInterval is the shared gate: an
 * interstitial show or a granted reward lowers it, and a real-time wait raises it.
 */
#include "game/services/ads/max/AdsManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/services/ads/AdRetry.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/analytics/AdImpressionRecord.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(AdsManager)

KeptInstance<AdsManager> AdsManager::instance;
std::function<void()> AdsManager::actionFullAds;
std::function<void()> AdsManager::actionRewarded;
std::function<void()> AdsManager::rewardGranted;
std::string AdsManager::forceAdsPosition;
std::string AdsManager::rewardAdsPosition;
// Empties the static slots and placement names, so that a continuation or position left by an
// earlier run does not carry over.
static engine::StaticResetRegistrar resetAds([] {
    AdsManager::actionFullAds = nullptr;
    AdsManager::actionRewarded = nullptr;
    AdsManager::rewardGranted = nullptr;
    AdsManager::forceAdsPosition.clear();
    AdsManager::rewardAdsPosition.clear();
});

namespace {
platform::MaxService& Max() {
    return platform::Sdk::Max();
}
void AppsFlyer(const char* name) {
    platform::Sdk::Attribution().SendEvent(name, {});
}
// Empties the slot before the call: a continuation that shows another ad can store its own without
// losing it, and a repeated event finds nothing to run.
void RunAndClear(std::function<void()>& slot) {
    std::function<void()> fn = std::move(slot);
    // A moved-from std::function has an unspecified value, so the slot is cleared by hand.
    slot = nullptr;
    if (fn) fn();
}
using Info = platform::MaxAdInfo;
using Error = platform::MaxErrorInfo;
}  // namespace

void AdsManager::Fields(engine::FieldVisitor& v) {
    v.Field("isDebug", isDebug);
    v.Field("InterstitialAdUnitId", InterstitialAdUnitId);
    v.Field("RewardedAdUnitId", RewardedAdUnitId);
    v.Field("BannerAdUnitId", BannerAdUnitId);
    v.Field("MrecAdUnitId", MrecAdUnitId);
}

void AdsManager::Awake() {
    if (!instance.Claim(*this)) return;
    // The instance is claimed before this test because other ad classes read isDebug through it.
    // In debug mode the SDK is not started here and no handler is registered.
    if (isDebug) return;
    waitRewarded = 0.2;
    // A stored "Rate" key also sets "done_ads", the key without which ShowAdUnit shows no
    // interstitial.
    if (engine::Prefs::HasKey("Rate")) SetDone();
    // The network starts (and so loads and shows nothing) only once the player's consent is decided.
    ConsentGate::WhenDecided(this, [this] {
        // The handler and the consent value go in before InitializeSdk, so that the ready event is
        // not missed and the first requests already carry the player's choice.
        Max().SetSdkInitializedHandler(OnMainThread(this, [](AdsManager& self) { self.OnSdkInitialized(); }));
        Max().SetHasUserConsent(ConsentGate::HasPersonalizedConsent());
        Max().InitializeSdk();
    });
}

void AdsManager::OnDestroy() {
    instance.Release(*this);
    // LateUpdate stops refreshing the inset once the component is gone, so the canvas gets its
    // full height back here.
    engine::Canvas::SetBottomInset(0);
}

// Read anew each frame, so the canvas follows the banner as it appears, changes size or hides,
// with no event needed for it.
void AdsManager::LateUpdate() {
    engine::Canvas::SetBottomInset(BannerHeight());
}

engine::Rect AdsManager::BannerBox() const {
    // In debug mode there is no banner to ask the SDK about; the empty box makes BannerHeight
    // return 0.
    if (isDebug) return {};
    return platform::ToCanvas(Max().GetBannerLayout(BannerAdUnitId));
}

float AdsManager::BannerHeight() const {
    // y runs up from the bottom edge. A box from 0 to 100 gives an inset of 100, and one that
    // starts at 800 gives 0. The 0.5 is a tolerance: a box starting at 0.3 still counts as a
    // bottom banner, and yMax includes that small gap.
    const engine::Rect box = BannerBox();
    // A banner at the top leaves the bottom free.
    return box.height > 0 && box.yMin() <= 0.5f ? box.yMax() : 0;
}

engine::Rect AdsManager::MRECBox() const {
    if (isDebug) return {};
    return platform::ToCanvas(Max().GetMRecLayout(MrecAdUnitId));
}

// The interstitial is requested at once, the rewarded video after 0.3 s, the banner after 0.5 s
// and the MREC after 1 s, so the four requests do not start together.
void AdsManager::OnSdkInitialized() {
    engine::Log::Info("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
}

// ---------------------------------------------------------------- interstitial

void AdsManager::InitializeInterstitialAds() {
    // The handlers are handed to the SDK before the first LoadInterstitial, so its answer finds
    // them in place.
    platform::MaxFullScreenEvents e;
    e.OnAdLoaded = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        self.interstitialRetryAttempt = 0;
        self.LogAdEvent("inter_ad", "InterstitialAdLoadedEvent", "");
        // Time from request to answer in whole seconds: requested at 12 and loaded at 15.8 logs 3.
        const int seconds = static_cast<int>(engine::Time::time()) - self.tracking_timeLoadAds;
        self.LogAdEvent("inter_ad", fmt::format("InterstitialAdLoadedEvent_TimeLoad_{0}", seconds), "");
    });
    e.OnAdLoadFailed = OnMainThread(this, [](AdsManager& self, const std::string&, const Error& error) {
        engine::Log::Error("Interstitial failed to load with error code: " + std::to_string(error.Code));
        // Raised before the delay is computed, so the first failure passes 1 to AdRetryDelay; a
        // successful load sets it back to 0.
        ++self.interstitialRetryAttempt;
        engine::StartTask(&self, CallAfter(&self, &AdsManager::LoadInterstitial,
                                           AdRetryDelay(self.interstitialRetryAttempt)));
        self.LogAdEvent("inter_ad", "InterstitialAdLoadFailedEvent", "");
    });
    e.OnAdDisplayed = OnMainThread(
        this, [](AdsManager&, const std::string&, const Info&) { AppsFlyer("af_inters_displayed"); });
    e.OnAdDisplayFailed = OnMainThread(this, [](AdsManager& self, const std::string&, const Error& error,
                                                const Info&) {
        engine::Log::Error("Interstitial failed to display with error code: " + std::to_string(error.Code));
        // A failed show takes the same route as a close, so the game flow waiting on the
        // continuation still goes on.
        self.OnInterstitialFinished(true);
    });
    e.OnAdClicked = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        self.LogAdEvent("inter_ad", "InterstitialAdClickEvent", "");
        self.LogAdEvent("inter_ad", "InterstitialAdClickEvent_" + forceAdsPosition, "");
    });
    e.OnAdHidden = OnMainThread(
        this, [](AdsManager& self, const std::string&, const Info&) { self.OnInterstitialFinished(false); });
    e.OnAdRevenuePaid = OnMainThread(
        this, [](AdsManager& self, const std::string&, const Info& info) { self.SendRevenue(info); });
    Max().SetInterstitialEvents(std::move(e));
    LoadInterstitial();
}

// With the SDK not ready it schedules itself again, with an ad ready it does nothing, and
// otherwise it sends a request. Waiting for the SDK and failed loads count in the same
// interstitialRetryAttempt, so both feed the same delay.
void AdsManager::LoadInterstitial() {
    engine::Log::Info("Load Full Ads");
    if (!Max().IsInitialized()) {
        ++interstitialRetryAttempt;
        engine::Log::Info("ReLoad Full Ads - Max Not Ready");
        engine::StartTask(
            this, CallAfter(this, &AdsManager::LoadInterstitial, AdRetryDelay(interstitialRetryAttempt)));
        return;
    }
    engine::Log::Info("Load Full Ads - Max Ready");
    if (Max().IsInterstitialReady(InterstitialAdUnitId)) {
        engine::Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    Max().LoadInterstitial(InterstitialAdUnitId);
    // Set after the two early returns, so a skipped call does not move the start of the measured
    // load time.
    tracking_timeLoadAds = static_cast<int>(engine::Time::time());
}

// Outside debug mode, these are the conditions under which ShowAdUnit would show an ad when called
// without ignore_ads_interval. IsDone being true means interstitials are unlocked, not finished.
bool AdsManager::CanShowInter() const {
    return doneAdsInterval && Max().IsInterstitialReady(InterstitialAdUnitId) && IsDone();
}

// The paths that show no ad run actionDone before they return, so the game flow never stalls on
// them; otherwise it waits in actionFullAds for OnInterstitialFinished. hasAd is called with true
// just before a show and is not called when there is none, so a caller cannot wait for a false.
void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                            std::function<void(bool)> hasAd, bool ignore_ads_interval) {
    if (isDebug) {
        if (actionDone) actionDone();
        return;
    }
    forceAdsPosition = position;
    if (!IsDone()) {
        engine::Log::Info(std::string("check_noads_") + (IsNoAds() ? "True" : "False"));
        if (actionDone) actionDone();
        return;
    }
    // ignore_ads_interval lifts just the time gate: the "done_ads" check above and the readiness
    // of the ad still apply.
    if (!(doneAdsInterval || ignore_ads_interval) || !Max().IsInterstitialReady(InterstitialAdUnitId)) {
        engine::Log::Info("miss time");
        if (actionDone) actionDone();
        return;
    }
    // Raised before the show, so that a pause and resume of the app caused by the ad does not
    // bring up an app-open ad on return.
    AppOpenAdManager::ResumeFromAds = true;
    engine::Log::Info("ad ready, show ad");
    AppsFlyer("af_inters_successfullyloaded");
    doneAdsInterval = false;
    // The continuation and the flags are stored before ShowInterstitial, so the events that follow
    // the show find them.
    actionFullAds = std::move(actionDone);
    // This flag outlasts the ad and is lowered by CheckResetAdsInterval, while _interShowing goes
    // down as soon as the ad ends.
    isAdsShowing = true;
    _interShowing = true;
    if (hasAd) hasAd(true);
    Max().ShowInterstitial(InterstitialAdUnitId);
}

// The common end of a close and a failed show: it runs the continuation, restarts the interval and
// schedules the next load.
void AdsManager::OnInterstitialFinished(bool failed) {
    _interShowing = false;
    if (actionFullAds) {
        RunAndClear(actionFullAds);
        // The interval counts from the end of the ad, not from its start. With 25 s, an ad shown
        // at 100 s and closed at 130 s starts a wait that ends at 155 s.
        doneAdsInterval = false;
        WaitEndAdsInterval();
    }
    // A rewarded continuation is never run from here: it belongs to its own video.
    engine::StartTask(this, CallAfter(this, &AdsManager::LoadInterstitial, 0.5));
    if (failed) {
        LogAdEvent("inter_ad", "InterstitialAdShowFailedEvent", "");
        return;
    }
    engine::Log::Error("Show AdInter Success:");
    AppOpenAdManager::ResumeFromAds = false;
    engine::Log::Error("Show Audio Delay");
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent", "");
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent_" + forceAdsPosition, "");
}

// ---------------------------------------------------------------- rewarded video

void AdsManager::InitializeRewardedAds() {
    platform::MaxFullScreenEvents e;
    e.OnAdLoaded = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        self.rewardedRetryAttempt = 0;
        self.LogAdEvent("reward_ad", "RewardedVideoAdLoadSuccessEvent", "");
    });
    e.OnAdLoadFailed = OnMainThread(this, [](AdsManager& self, const std::string&, const Error&) {
        ++self.rewardedRetryAttempt;
        engine::StartTask(
            &self, CallAfter(&self, &AdsManager::LoadRewardedAd, AdRetryDelay(self.rewardedRetryAttempt)));
        self.LogAdEvent("reward_ad", "RewardedVideoAdLoadFailedEvent", "");
    });
    e.OnAdDisplayed = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        AppsFlyer("af_rewarded_displayed");
        // Asks for the next video while this one is still on screen, to have it ready sooner. The
        // hidden event asks again, and LoadRewardedAd skips the request if a video is ready by
        // then.
        engine::StartTask(&self, CallAfter(&self, &AdsManager::LoadRewardedAd, 0.5));
        self.LogAdEvent("reward_ad", "RewardedVideoAdDisplayedEvent", "");
    });
    e.OnAdDisplayFailed =
        OnMainThread(this, [](AdsManager& self, const std::string&, const Error&, const Info&) {
            self._rewardShowing = false;
            actionRewarded = nullptr;  // no video, no reward: the request is over
            rewardGranted = nullptr;
            engine::StartTask(&self, CallAfter(&self, &AdsManager::LoadRewardedAd, 0.5));
            self.LogAdEvent("reward_ad", "RewardedVideoAdShowFailedEvent", "");
        });
    e.OnAdClicked = OnMainThread(
        this, [](AdsManager&, const std::string&, const Info&) { engine::Log::Info("Rewarded ad clicked"); });
    e.OnAdReceivedReward =
        OnMainThread(this, [](AdsManager& self, const std::string&, const platform::MaxReward&, const Info&) {
            // Both slots are emptied before anything runs, so a second reward event cannot pay
            // twice and the hidden event cannot drop a reward already granted. granted runs at
            // once; the action follows waitRewarded seconds later in its own task.
            if (actionRewarded) {
                std::function<void()> action = std::move(actionRewarded);
                std::function<void()> granted = std::move(rewardGranted);
                actionRewarded = nullptr;
                rewardGranted = nullptr;
                if (granted) granted();
                engine::StartTask(&self, self.RewardAfterWait(std::move(action)));
            }
            // A rewarded video counts towards the interstitial interval too: the gate goes down at
            // the grant and a new wait starts from there.
            self.doneAdsInterval = false;
            self.WaitEndAdsInterval();
            self.LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent", "");
            self.LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent_" + rewardAdsPosition, "");
        });
    e.OnAdHidden = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        // A reward granted earlier is out of reach here: its slots are already empty and its
        // action is held by the RewardAfterWait task.
        self._rewardShowing = false;
        // Closed before the reward: the continuation is dropped, never run by a later close.
        actionRewarded = nullptr;
        rewardGranted = nullptr;
        engine::StartTask(&self, CallAfter(&self, &AdsManager::LoadRewardedAd, 0.5));
        AppOpenAdManager::ResumeFromAds = false;
        self.LogAdEvent("reward_ad", "RewardedVideoAdDismissedEvent", "");
    });
    e.OnAdRevenuePaid = OnMainThread(
        this, [](AdsManager& self, const std::string&, const Info& info) { self.SendRevenue(info); });
    Max().SetRewardedEvents(std::move(e));
    // The handlers are registered above, so the answer to this first, slightly delayed load
    // reaches them.
    engine::StartTask(this, CallAfter(this, &AdsManager::LoadRewardedAd, 0.3));
}

// action is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle by the time the wait is over.
engine::Task AdsManager::RewardAfterWait(std::function<void()> action) {
    // Real time, so the reward also arrives when the game's time scale is 0.
    co_await engine::WaitRealtime(this, waitRewarded);
    if (action) action();
}

// Before the SDK is ready this does nothing and, unlike LoadInterstitial, schedules no new try;
// the call has to come again later.
void AdsManager::LoadRewardedAd() {
    if (Max().IsInitialized() && !Max().IsRewardedAdReady(RewardedAdUnitId))
        Max().LoadRewardedAd(RewardedAdUnitId);
}

bool AdsManager::IsRewardedReady() const {
    return !isDebug && Max().IsRewardedAdReady(RewardedAdUnitId);
}

// A ready MAX video comes first; if there is none and the device is offline, a video already
// loaded by the AdMob layer is used; failing that, the player just sees messages. granted runs at
// the grant itself, actionDone after the short wait that follows it. In debug mode both run at
// once, as if the video had been watched.
void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position,
                                 std::function<void()> granted) {
    if (isDebug) {
        if (granted) granted();
        if (actionDone) actionDone();
        return;
    }
    rewardAdsPosition = position;
    // Sent for each request outside debug mode, ready or not, while the "successfullyloaded" event
    // below counts just those that had a video.
    AppsFlyer("af_rewarded_logicgame");
    if (Max().IsRewardedAdReady(RewardedAdUnitId)) {
        AppOpenAdManager::ResumeFromAds = true;
        AppsFlyer("af_rewarded_successfullyloaded");
        // Both continuations are in place before ShowRewardedAd, because the reward event takes
        // them from these slots and a failed show or a close clears them.
        actionRewarded = std::move(actionDone);
        rewardGranted = std::move(granted);
        isAdsShowing = true;
        _rewardShowing = true;
        Max().ShowRewardedAd(RewardedAdUnitId);
        return;
    }
    ShowMessage("Ads not ready yet!");
    // Online, the request ends here. The AdMob fallback is kept for the offline case, where a
    // video loaded earlier can still play.
    if (CheckInternet()) {
        LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetReady", "");
        return;  // actionDone never runs
    }
    GoogleMobileAdsManager* admob = GoogleMobileAdsManager::instance.Get();
    if (admob && admob->CanShowReward()) {
        // The fallback runs its continuation at the grant itself.
        admob->ShowRewardVideo([granted = std::move(granted), done = std::move(actionDone)] {
            if (granted) granted();
            if (done) done();
        });
        return;
    }
    ShowMessage("No internet connection!");
    LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetNotReady", "");
}

// ---------------------------------------------------------------- "done_ads" and the interval

void AdsManager::SetDone() {
    // IsDone tests for the presence of the key, not its value, so once it exists another write and
    // save would change nothing.
    if (engine::Prefs::HasKey("done_ads")) return;
    engine::Prefs::SetInt("done_ads", 1);
    engine::Prefs::Save();
}

bool AdsManager::IsDone() const {
    return engine::Prefs::HasKey("done_ads");
}

engine::Task AdsManager::IntervalWait(double seconds) {
    // Real time, so a paused or slowed game does not stretch the interval.
    co_await engine::WaitRealtime(this, seconds);
    doneAdsInterval = true;
}

void AdsManager::WaitEndAdsInterval() {
    // Without remote config the interval is 25 s. Waits may overlap: one started at 0 s and
    // another at 10 s raise the flag at 25 s and again at 35 s.
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // A new wait leaves a running one alone: each sets the flag when its own time is up.
    engine::StartTask(this, IntervalWait(rc ? rc->ads_interval : 25));
}

void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    WaitEndAdsInterval();
}

// A MAX show raises isAdsShowing and this call lowers it, so the interval restarts once for the
// ads shown since the last call, however many there were, and a call with no ad in between changes
// nothing.
void AdsManager::CheckResetAdsInterval() {
    if (!isAdsShowing) return;
    engine::Log::Info("Reset AdsShowing");
    isAdsShowing = false;
    SetAdsInterval();
}

// ---------------------------------------------------------------- banner

void AdsManager::InitializeBannerAds() {
    if (isDebug) return;
    platform::MaxViewEvents e;
    e.OnAdLoaded = OnMainThread(this, [](AdsManager& self, const std::string& unit, const Info&) {
        self.bannerRetryAttempt = 0;
        engine::Log::Info("Banner Loaded:" + unit);
        self.LogAdEvent("banner_ad", "banner_loaded", "");
    });
    e.OnAdLoadFailed = OnMainThread(this, [](AdsManager& self, const std::string&, const Error& error) {
        ++self.bannerRetryAttempt;
        engine::Log::Error("Banner failed to load with error code: " + std::to_string(error.Code));
        // A failed load leads back to DelayInitBanner, which creates and configures the banner
        // again instead of just reloading it.
        engine::StartTask(
            &self, CallAfter(&self, &AdsManager::DelayInitBanner, AdRetryDelay(self.bannerRetryAttempt)));
        self.LogAdEvent("banner_ad", "banner_load_fail", error.Message);
    });
    e.OnAdRevenuePaid = OnMainThread(
        this, [](AdsManager& self, const std::string&, const Info& info) { self.SendRevenue(info); });
    Max().SetBannerEvents(std::move(e));
    engine::StartTask(this, CallAfter(this, &AdsManager::DelayInitBanner, 0.5));
}

// Runs shortly after the SDK is ready and again after a failed load. It creates the banner, sets
// it up and then restores the visibility last asked for through _bannerShowing.
void AdsManager::DelayInitBanner() {
    Max().CreateBanner(BannerAdUnitId, platform::MaxViewPosition::BottomCenter);
    Max().SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    Max().SetBannerBackgroundColor(BannerAdUnitId, 0x000000FFu);
    Max().SetBannerWidth(BannerAdUnitId, static_cast<float>(platform::Device::App().ScreenWidth()));
    // The SDK keeps a new banner hidden until it is shown; one asked for already is shown again.
    if (_bannerShowing)
        Max().ShowBanner(BannerAdUnitId);
    else
        Max().HideBanner(BannerAdUnitId);
}

void AdsManager::ShowBanner() {
    engine::Log::Error("=============== ShowBanner");
    // The wish is recorded even when the banner does not exist yet; DelayInitBanner applies it
    // once the view is created.
    _bannerShowing = true;
    if (!isDebug) Max().ShowBanner(BannerAdUnitId);
}

void AdsManager::HideBanner() {
    engine::Log::Error("=============== HideBanner");
    _bannerShowing = false;
    if (!isDebug) Max().HideBanner(BannerAdUnitId);
}

// The toggle goes by isBannerShowing, which it flips itself, while ShowBanner and HideBanner keep
// their state in _bannerShowing.
void AdsManager::ToggleBannerVisibility() {
    if (isBannerShowing)
        HideBanner();
    else
        ShowBanner();
    isBannerShowing = !isBannerShowing;
}

// ---------------------------------------------------------------- MREC

void AdsManager::InitializeMRecAds() {
    screenDensity = Max().ScreenDensity();
    // The SDK places the view in dp while the screen size is in pixels, hence the divisions by d
    // below. A density of 0 or less is taken as 1, which avoids dividing by zero.
    const float d = screenDensity > 0 ? screenDensity : 1;
    const float w = static_cast<float>(platform::Device::App().ScreenWidth());
    const float h = static_cast<float>(platform::Device::App().ScreenHeight());
    // Centres the view by its left edge. With a 1080 pixel wide screen, density 3 and a width of
    // 300 dp this is (540 - 450) / 3 = 30 dp.
    mrecBottomX = (w * 0.5f - MRECX_DP * 0.5f * d) / d;
    // Puts the lower edge at 88 percent of the screen height, measured from the top. With 2400
    // pixels, density 3 and a height of 250 dp this is (2112 - 750) / 3 = 454 dp.
    mrecBottomY = (h * 0.88f - MRECY_DP * d) / d;
    platform::MaxViewEvents e;
    e.OnAdLoaded = OnMainThread(this, [](AdsManager& self, const std::string&, const Info&) {
        self.mrecsRetryAttempt = 0;
        self._mrecLoaded = true;
        engine::Log::Error("================== OnMRecAdLoadedEvent");
    });
    e.OnAdLoadFailed = OnMainThread(this, [](AdsManager& self, const std::string&, const Error&) {
        ++self.mrecsRetryAttempt;
        // As with the banner, a failed load creates the view again after the retry delay.
        engine::StartTask(
            &self, CallAfter(&self, &AdsManager::DelayInitMrecs, AdRetryDelay(self.mrecsRetryAttempt)));
    });
    e.OnAdClicked = [](const std::string&, const Info&) {};
    e.OnAdRevenuePaid = OnMainThread(
        this, [](AdsManager& self, const std::string&, const Info& info) { self.SendRevenue(info); });
    Max().SetMRecEvents(std::move(e));
    engine::Log::Error("InitializeMRecAds");
    engine::StartTask(this, CallAfter(this, &AdsManager::DelayInitMrecs, 1.0));
}

void AdsManager::DelayInitMrecs() {
    Max().CreateMRec(MrecAdUnitId, platform::MaxViewPosition::BottomCenter);
    // Covers an MREC asked for before its view existed, or before a failed load led to this new
    // one.
    if (_mrecShowing && !isDebug) Max().ShowMRec(MrecAdUnitId);
}

void AdsManager::ShowMRECsHandel() {
    if (isDebug) return;
    engine::Log::Error("================== ShowMRECs");
    Max().ShowMRec(MrecAdUnitId);
}

void AdsManager::ShowMRECsBottom() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Tested before HideBanner, so with show_mrec off the banner is not hidden for an MREC that
    // will not appear. Without remote config the MREC is allowed.
    if (rc && !rc->show_mrec) return;
    HideBanner();
    _mrecShowing = true;
    ShowMRECsHandel();
    if (!isDebug) Max().UpdateMRecPosition(MrecAdUnitId, platform::MaxViewPosition::BottomCenter);
}

// Uses the dp position worked out in InitializeMRecAds and, unlike ShowMRECsBottom, leaves the
// banner as it is.
void AdsManager::ShowMRECCustom() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    if (rc && !rc->show_mrec) return;
    _mrecShowing = true;
    ShowMRECsHandel();
    if (!isDebug) Max().UpdateMRecPosition(MrecAdUnitId, mrecBottomX, mrecBottomY);
}

void AdsManager::ShowMRECsLeft() {
    _mrecShowing = true;
    ShowMRECsHandel();
    if (!isDebug) Max().UpdateMRecPosition(MrecAdUnitId, platform::MaxViewPosition::CenterLeft);
}

void AdsManager::ShowMRECsTop() {
    _mrecShowing = true;
    ShowMRECsHandel();
    if (!isDebug) Max().UpdateMRecPosition(MrecAdUnitId, platform::MaxViewPosition::TopCenter);
}

engine::Task AdsManager::SetOnHideMRECCanShowAOA() {
    // The full-screen test below comes after this wait and not before it, because an ad may have
    // started during the 2 s.
    co_await engine::Wait(this, 2.0);
    // While a full-screen ad is up, its own close clears the flag; clearing it now would let the
    // app-open ad show when the player comes back from that ad.
    GoogleMobileAdsManager* admob = GoogleMobileAdsManager::instance.Get();
    AppOpenAdManager* appOpen = AppOpenAdManager::instance.Get();
    // Three layers can hold the screen: MAX, AdMob and the app-open ad. A manager that does not
    // exist counts as not showing.
    const bool fullScreen =
        IsShowingFullScreen() || (admob && admob->IsShowingFullScreen()) || (appOpen && appOpen->isShowingAd);
    if (!fullScreen) AppOpenAdManager::ResumeFromAds = false;
}

void AdsManager::HideMRECs() {
    engine::Log::Error("================== HideMRECs");
    // Cleared so that an MREC created later by a pending retry stays hidden.
    _mrecShowing = false;
    if (!isDebug) Max().HideMRec(MrecAdUnitId);
    engine::StartTask(this, SetOnHideMRECCanShowAOA());
}

// The counterpart of ShowMRECsBottom, which hides the banner to make room for the MREC.
void AdsManager::HideMRECsAndShowBanner() {
    HideMRECs();
    ShowBanner();
}

// ---------------------------------------------------------------- helpers

void AdsManager::ShowMessage(const std::string& message) {
    platform::Device::Toast().Show(message);
}

bool AdsManager::CheckInternet() const {
    return platform::Device::Network().HasInternet();
}

bool AdsManager::IsNoAds() const {
    return engine::Prefs::GetInt("Noads", 0) != 0;
}

void AdsManager::LogAdEvent(const std::string& evName, const std::string& placement,
                            const std::string& error) {
    // Without an analytics manager the event is dropped, so ads do not depend on analytics being
    // there.
    if (AnalyticsManager* a = AnalyticsManager::instance.Get()) a->LogAdsEvent(evName, placement, error);
}

void AdsManager::ReinitAdSdk() {
    if (CheckInternet() && !Max().IsInitialized()) Max().InitializeSdk();
}

// Can be called repeatedly, since the three steps check the SDK's state first. If initialization
// is still under way, LoadRewardedAd does nothing while LoadInterstitial schedules its own new
// try.
void AdsManager::TryInitAndRequestAd() {
    ReinitAdSdk();
    LoadRewardedAd();
    LoadInterstitial();
}

void AdsManager::SendRevenue(const platform::MaxAdInfo& info) {
    // The revenue events of all four ad kinds end here; adFormat is what tells them apart in the
    // record.
    AdImpressionRecord r;
    r.adPlatform = "AppLovin";
    r.adSource = info.NetworkName;
    r.adUnitName = info.AdUnitIdentifier;
    r.adFormat = info.AdFormat;
    // MAX reports revenue in whole currency units, so it goes in as it is, unlike AdMob values,
    // which come in millionths and have to be converted.
    r.value = info.Revenue;
    r.currency = info.RevenueCurrency;
    r.monetizationNetwork = "AppLovin";
    r.mediationNetwork = platform::MediationNetwork::ApplovinMax;
    r.attributionPlatform = "appLovin";
    r.Send();
}
