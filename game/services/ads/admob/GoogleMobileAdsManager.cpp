/*
 * Loads, shows and reloads the AdMob interstitial, splash interstitial, rewarded ad and banner,
 * and decides which network serves a requested full-screen ad. Load and OnLoaded handle the three
 * full-screen kinds alike, with a retry counter for each; the close handlers then schedule the
 * next load. An interstitial's continuation waits in the static actionFullAds, a reward in
 * _grantedReward, until the ad is gone. doneAdsInterval spaces out interstitials and
 * doneCollapInterval holds back banner reloads; timed tasks raise both flags again. Nothing loads
 * from Awake until consent is decided.
 */
#include "game/services/ads/admob/GoogleMobileAdsManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/ads/AdRetry.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/native/NativeInterManager.h"
#include "game/services/analytics/AdImpressionRecord.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(GoogleMobileAdsManager)

using GMA = GoogleMobileAdsManager;
using platform::AdSlot;

KeptInstance<GoogleMobileAdsManager> GMA::instance;
std::string GMA::forceAdsPosition;
std::function<void()> GMA::actionFullAds;
// Statics outlive the component, so a position or continuation from an earlier run is cleared
// here.
static engine::StaticResetRegistrar resetGma([] {
    GMA::forceAdsPosition.clear();
    GMA::actionFullAds = nullptr;
});

namespace {

// The continuation of one request, callable any number of times, running at most once.
std::function<void()> Once(std::function<void()> fn) {
    // The slot is shared by all copies of the returned function: if one copy goes to another ad
    // layer and a second stays here, whichever runs first empties it for both.
    return [slot = std::make_shared<std::function<void()>>(std::move(fn))] {
        // Taken out before the call, so a continuation that calls back into the same function
        // finds the slot empty.
        std::function<void()> f = std::move(*slot);
        *slot = nullptr;
        if (f) f();
    };
}

// Runs a continuation held in a shared slot and empties the slot first.
void RunAndClear(std::function<void()>& slot) {
    // The slot is cleared before the call because the continuation may show another ad and store a
    // new continuation there; clearing afterwards would lose it.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    if (fn) fn();
}

// What differs between the full-screen kinds: the slot to load, the start of the failure log line
// and the format name in the revenue record.
struct KindInfo {
    AdSlot slot;
    const char* failure;
    const char* format;
};
// The table is indexed by the integer value of Kind, so its rows must stay in the order Inter,
// Splash, Reward and `kind` must be 0, 1 or 2.
KindInfo InfoOf(int kind) {
    static const KindInfo kInfos[] = {
        {AdSlot::AdMobInterstitial, "interstitial ad failed to load an ad with error : ", "INTER"},
        {AdSlot::AdMobSplashInterstitial,
         "splash ad inter failed to load an ad with error : ", "SPLASH_AD_INTER"},
        {AdSlot::AdMobRewarded, "Rewarded ad failed to load an ad with error : ", "REWARD"},
    };
    return kInfos[kind];
}

void SendRevenue(const platform::ResponseInfo& info, const std::string& unit, const char* format,
                 const platform::AdValue& value) {
    AdImpressionRecord r;
    r.adPlatform = info.MediationAdapterClassName;
    r.adSource = info.LoadedAdSourceName;
    // This is the unit the ad was loaded with, so a development build reports the test unit here.
    r.adUnitName = unit;
    r.adFormat = format;
    r.value = AdImpressionRecord::FromMicros(value.Value);
    r.currency = value.CurrencyCode;
    r.monetizationNetwork = info.LoadedAdSourceName;
    r.mediationNetwork = platform::MediationNetwork::GoogleAdMob;
    r.Send();
}

}  // namespace

void GMA::Fields(engine::FieldVisitor& v) {
    v.Field("isDebug", isDebug);
    v.Field("InterAdUnitId", InterAdUnitId);
    v.Field("SplashInterAdUnitId", SplashInterAdUnitId);
    v.Field("BannerAdUnitId", BannerAdUnitId);
    v.Field("RewardAdUnitId", RewardAdUnitId);
}

void GMA::Awake() {
    // An instance that does not get the claim stops here: it starts no network and loads nothing.
    if (!instance.Claim(*this)) return;
    // The network starts (and so loads and shows nothing) only once the player's consent is decided.
    ConsentGate::WhenDecided(this, [this] {
        platform::Sdk::AdMob().SetRaiseAdEventsOnMainThread(true);
        platform::Sdk::AdMob().Initialize([] {
            engine::Log::Error("=============================================== getAdapterStatusMap");
        });
        // The first loads are requested right after Initialize is called; its callback only logs
        // and starts nothing.
        if (!isDebug) InitialAds();
    });
}

void GMA::OnDestroy() {
    instance.Release(*this);
}

// ---------------------------------------------------------------- the entry

void GMA::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                     std::function<void(bool)> hasAd, bool ignore_ads_interval) {
    // Wrapped so that the continuation runs at most once, although copies of it go to several
    // places below.
    auto done = Once(std::move(actionDone));
    // Captures by reference, so it may only be called before this method returns and must not be
    // stored.
    auto noAd = [&] {
        if (hasAd) hasAd(false);
        done();
    };
    // Recorded before the checks, so it names the latest request even when no ad is shown.
    forceAdsPosition = position;
    AdsManager* max = AdsManager::instance.Get();
    if (isDebug || (max && max->isDebug)) return noAd();
    // Until the "done_ads" key exists in the preferences, requests get no ad and go straight to
    // the continuation.
    if (!engine::Prefs::HasKey("done_ads")) return noAd();
    if (!ignore_ads_interval && !doneAdsInterval) {
        engine::Log::Info("miss time");
        return noAd();
    }
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Format 1 tries the MAX interstitial first and then the AdMob one. Other values, and the
    // default 2 used without a remote config, take the native path further down.
    const int interFormat = rc ? rc->inter_format : 2;
    if (interFormat == 1) {
        if (max && max->CanShowInter()) {
            AppOpenAdManager::ResumeFromAds = true;
            return max->ShowAdUnit(done, position, hasAd, ignore_ads_interval);
        }
        if (interstitialAd && interstitialAd->CanShowAd()) {
            if (hasAd) hasAd(true);
            return ShowAdInter(done);
        }
        return noAd();
    }
    // The native path: the native interstitial, or the MAX interstitial under "backfill_inter"
    // when no native ad is loaded; nothing with native_inter_on_off off.
    if (NativeInterManager* native = NativeInterManager::Instance()) return native->ShowAds(done);
    noAd();
}

engine::Task GMA::IntervalWait(double seconds) {
    // Real time, so the interval keeps running while the game's time scale is 0, unlike the load
    // retries.
    co_await engine::WaitRealtime(this, seconds);
    doneAdsInterval = true;
}

void GMA::WaitEndAdsInterval() {
    // Without a remote config the interval is 25 seconds.
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // A new wait leaves a running one alone: each sets the flag when its own time is up.
    engine::StartTask(this, IntervalWait(rc ? rc->ads_interval : 25));
}

// ---------------------------------------------------------------- loading

void GMA::InitialAds() {
    LoadInterstitialAd();
    LoadSplashInterstitialAd();
    LoadRewardAd();
}

// The three loaders take no arguments because CallAfter needs a plain method pointer for a delayed
// reload.
void GMA::LoadInterstitialAd() {
    Load(Kind::Inter);
}
void GMA::LoadSplashInterstitialAd() {
    Load(Kind::Splash);
}
void GMA::LoadRewardAd() {
    Load(Kind::Reward);
}

void GMA::Load(Kind kind) {
    // Refers to the member that holds this kind's ad, so the code below can clear it without
    // repeating the choice.
    std::shared_ptr<platform::FullScreenAd>& held = kind == Kind::Inter    ? interstitialAd
                                                    : kind == Kind::Splash ? splashInterstitialAd
                                                                           : rewardedAd;
    if (kind == Kind::Reward && _rewardedShowing) return;  // reloaded when it closes
    // The old ad goes before the new one is requested, so nothing of this kind is ready until the
    // answer arrives.
    if (held) {
        held->Destroy();
        held.reset();
    }
    const KindInfo info = InfoOf(static_cast<int>(kind));
    // A reference, so in a development build the test unit replaces the configured one in the
    // member itself; the event registration later copies it from there into the revenue record.
    std::string& unit = kind == Kind::Inter    ? InterAdUnitId
                        : kind == Kind::Splash ? SplashInterAdUnitId
                                               : RewardAdUnitId;
    if (platform::Device::App().IsDevelopmentBuild()) unit = platform::AdMobTestUnitId(info.slot);
    platform::AdRequest request = ConsentGate::NewAdRequest();
    // The keyword goes with the interstitial and splash requests; the rewarded request is sent
    // without it.
    if (kind == Kind::Reward)
        engine::Log::Info("Load new rewarded ad");
    else
        request.Keywords.push_back(kKeyword);
    platform::Sdk::AdMob().Load(
        info.slot, unit, request,
        OnMainThread(this,
                     [kind](GMA& self, std::shared_ptr<platform::FullScreenAd> ad,
                            const platform::AdError* error) { self.OnLoaded(kind, std::move(ad), error); }));
}

// Ends one load of any kind. The counter and the loader are chosen by kind, so failures of one
// kind do not lengthen the wait of another.
void GMA::OnLoaded(Kind kind, std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* error) {
    int& retry = kind == Kind::Inter    ? interstitialRetryAttempt
                 : kind == Kind::Splash ? splashInterstitialRetryAttempt
                                        : rewardedRetryAttempt;
    void (GMA::*loader)() = kind == Kind::Inter    ? &GMA::LoadInterstitialAd
                            : kind == Kind::Splash ? &GMA::LoadSplashInterstitialAd
                                                   : &GMA::LoadRewardAd;
    if (!ad || error) {
        engine::Log::Error(std::string(InfoOf(static_cast<int>(kind)).failure) +
                           (error ? error->ToString() : std::string("no ad")));
        // Counted before the delay is computed: failures 1, 2 and 3 in a row wait 2, 4 and 8 s,
        // and from the sixth on 64 s. The delay is scaled game time and stands still while the
        // time scale is 0.
        ++retry;
        engine::StartTask(this, CallAfter(this, loader, AdRetryDelay(retry)));
        return;
    }
    // A later failure starts again at 2 s.
    retry = 0;
    if (kind == Kind::Reward) {
        engine::Log::Info(
            fmt::format("Rewarded ad loaded with response : {0}", ad->GetResponseInfo().ToString()));
        rewardedAd = ad;
        RegisterRewardEvents(ad);
        return;
    }
    (kind == Kind::Inter ? interstitialAd : splashInterstitialAd) = ad;
    RegisterInterEvents(kind, ad);
}

// ---------------------------------------------------------------- events

void GMA::RegisterInterEvents(Kind kind, const std::shared_ptr<platform::FullScreenAd>& ad) {
    ad->OnAdFullScreenContentClosed = OnMainThread(this, [kind](GMA& self) { self.OnInterClosed(kind); });
    // A failed show is handled as a close, so the caller's continuation still runs and the game
    // goes on.
    ad->OnAdFullScreenContentFailed =
        OnMainThread(this, [kind](GMA& self, const platform::AdError&) { self.OnInterClosed(kind); });
    // The handler is stored in the ad itself; a shared pointer in it would form a cycle and keep
    // the ad alive.
    std::weak_ptr<platform::FullScreenAd> weak = ad;
    // Copied now, so the record names the unit set when this ad arrived, even if the member
    // changes later.
    const std::string unit = kind == Kind::Inter ? InterAdUnitId : SplashInterAdUnitId;
    const char* format = InfoOf(static_cast<int>(kind)).format;
    ad->OnAdPaid = OnMainThread(this, [weak, unit, format](GMA&, const platform::AdValue& value) {
        if (auto a = weak.lock()) SendRevenue(a->GetResponseInfo(), unit, format, value);
    });
}

// Runs for the interstitial and the splash ad alike; `kind` only decides which of them is loaded
// again.
void GMA::OnInterClosed(Kind kind) {
    _interShowing = false;
    if (actionFullAds) {
        RunAndClear(actionFullAds);
        // Counts the interval from the close and not from the opening: the flag goes down again
        // here and rises when the new wait ends.
        doneAdsInterval = false;
        WaitEndAdsInterval();
    }
    AppOpenAdManager::ResumeFromAds = false;
    // Half a second of scaled time later the loader destroys the spent ad, which its member still
    // holds, and requests the next.
    engine::StartTask(
        this, CallAfter(this, kind == Kind::Inter ? &GMA::LoadInterstitialAd : &GMA::LoadSplashInterstitialAd,
                        0.5));
}

void GMA::RegisterRewardEvents(const std::shared_ptr<platform::FullScreenAd>& ad) {
    std::weak_ptr<platform::FullScreenAd> weak = ad;
    const std::string unit = RewardAdUnitId;
    // The record is built from the ad that was paid for, whatever `rewardedAd` holds by then.
    ad->OnAdPaid = OnMainThread(this, [weak, unit](GMA&, const platform::AdValue& value) {
        // An exception while reporting revenue is logged and kept out of the ad callback.
        try {
            if (auto a = weak.lock()) SendRevenue(a->GetResponseInfo(), unit, "REWARD", value);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Rewarded ad revenue: ") + e.what());
        }
    });
    ad->OnAdClicked = OnMainThread(this, [](GMA&) { engine::Log::Info("Rewarded ad clicked."); });
    ad->OnAdFullScreenContentOpened = OnMainThread(this, [](GMA& self) {
        platform::Sdk::Attribution().SendEvent("af_rewarded_displayed", {});
        self.LogAdEvent("reward_ad", "RewardedVideoAdDisplayedEvent", "");
    });
    ad->OnAdFullScreenContentClosed = OnMainThread(this, [](GMA& self) {
        AppOpenAdManager::ResumeFromAds = false;
        // Must be false before the delayed reload runs, because Load returns early for a rewarded
        // ad that is showing. It also makes a reward that arrives after this point run at once.
        self._rewardedShowing = false;
        engine::StartTask(&self, CallAfter(&self, &GMA::LoadRewardAd, 0.5));
        self.LogAdEvent("reward_ad", "RewardedVideoAdDismissedEvent", "");
        // The player sees what the video gave, now that it is gone.
        if (self._grantedReward) RunAndClear(self._grantedReward);
    });
    ad->OnAdFullScreenContentFailed = OnMainThread(this, [](GMA& self, const platform::AdError&) {
        self._rewardedShowing = false;
        // A video that could not be shown gives nothing, so any held reward is dropped before the
        // next ad is loaded.
        self._grantedReward = nullptr;
        engine::StartTask(&self, CallAfter(&self, &GMA::LoadRewardAd, 0.5));
        self.LogAdEvent("reward_ad", "RewardedVideoAdShowFailedEvent", "");
    });
}

// ---------------------------------------------------------------- showing

void GMA::ShowInterstitial(const std::shared_ptr<platform::FullScreenAd>& ad, std::function<void()> action) {
    // All state is set before Show, so a close or failure raised during the call already finds the
    // continuation. Callers check CanShowAd first.
    AppOpenAdManager::ResumeFromAds = true;
    doneAdsInterval = false;
    actionFullAds = std::move(action);
    _interShowing = true;
    ad->Show();
}

void GMA::ShowAdInter(std::function<void()> action) {
    // While the interval is running, the continuation goes ahead without an ad.
    if (!doneAdsInterval) {
        if (action) action();
        return;
    }
    ShowAdInterAsAOA(std::move(action));
}

void GMA::ShowAdInterAsAOA(std::function<void()> action) {
    // Does not look at the interval, unlike ShowAdInter, yet a successful show still lowers the
    // interval flag in ShowInterstitial.
    if (interstitialAd && interstitialAd->CanShowAd())
        return ShowInterstitial(interstitialAd, std::move(action));
    engine::Log::Error("Interstitial ad is not ready yet.");
    if (action) action();
}

void GMA::ShowSplashAdInter(std::function<void()> action) {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Remote appOpenAds 0 turns off the splash ad as well; without a remote config it is allowed.
    if (rc && rc->appOpenAds == 0) {
        if (action) action();
        return;
    }
    if (splashInterstitialAd && splashInterstitialAd->CanShowAd())
        return ShowInterstitial(splashInterstitialAd, std::move(action));
    engine::Log::Error("Splash Interstitial ad is not ready yet.");
    if (action) action();
}

void GMA::ShowRewardVideo(std::function<void()> doneAction) {
    // With no ad ready doneAction is not called, unlike the interstitial methods, because it
    // stands for an earned reward and not for the next step of the game.
    if (!CanShowReward()) {
        engine::Log::Error("Rewarded ad is not ready yet.");
        return;
    }
    platform::Sdk::Attribution().SendEvent("af_rewarded_successfullyloaded", {});
    engine::Log::Info("Showing rewarded ad.");
    AppOpenAdManager::ResumeFromAds = true;
    _rewardedShowing = true;
    // Removes a reward left from an earlier video, so this one cannot pay it out on close.
    _grantedReward = nullptr;
    // Either order of events works. Reward then close: the callback stores `done` and the close
    // handler runs it. Close then reward: _rewardedShowing is already false and `done` runs here.
    // Once keeps a repeated reward event from paying twice.
    rewardedAd->Show(OnMainThread(this, [done = Once(std::move(doneAction))](
                                            GMA& self, const platform::AdReward& reward) {
        engine::Log::Info(fmt::format("Rewarded ad granted a reward: {0} {1}", reward.Amount, reward.Type));
        // A reward granted while the video is still up is given once it has closed.
        if (self._rewardedShowing)
            self._grantedReward = done;
        else
            done();
    }));
}

void GMA::LogRewardResponseInfo() {
    if (rewardedAd)
        engine::Log::Info(
            fmt::format("Rewarded ad respond info : {0}", rewardedAd->GetResponseInfo().ToString()));
}

void GMA::LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error) {
    // Without an analytics manager the event is dropped.
    if (AnalyticsManager* a = AnalyticsManager::instance.Get()) a->LogAdsEvent(evName, placement, error);
}

// ---------------------------------------------------------------- the banner

void GMA::ShowBanner() {
    isBannerShowing = true;
    // An existing view is shown again without a new ad request; only a missing one leads to a
    // load.
    if (bannerViewAd)
        bannerViewAd->Show();
    else
        LoadBannerAds();
}

void GMA::HideBanner() {
    // The view is kept, so ShowBanner can bring it back without loading.
    isBannerShowing = false;
    if (bannerViewAd) bannerViewAd->Hide();
}

void GMA::LoadBannerAds() {
    if (isDebug) return;
    // Past the first scene ("Loading") the banner takes the place of the MAX rectangle.
    engine::Scene* scene = engine::World::Get().ActiveScene();
    if (scene && scene->Name() != "Loading")
        if (AdsManager* max = AdsManager::instance.Get()) max->HideMRECs();
    engine::Log::Error("================== Show COLLAP");
    // An earlier view is reused and receives a new request; setting its handlers again below
    // replaces the old ones.
    if (!bannerViewAd) CreateBannerView();
    engine::Log::Info("Loading banner ad.");
    bannerViewAd->LoadAd(ConsentGate::NewAdRequest());
    RegisterBannerEvents();
    isBannerShowing = true;
    bannerViewAd->Show();
}

void GMA::CreateBannerView() {
    // Leaves a new, hidden view without handlers, and HideBanner also sets isBannerShowing back to
    // false. The callers then load, register the handlers and show it.
    if (bannerViewAd) DestroyBanner();
    if (platform::Device::App().IsDevelopmentBuild())
        BannerAdUnitId = platform::AdMobTestUnitId(AdSlot::AdMobBanner);
    bannerViewAd = platform::Sdk::AdMob().CreateBanner(BannerAdUnitId);
    isBannerShowing = true;
    HideBanner();
}

void GMA::ReloadBanner() {
    // The old view goes before the checks, so a refused reload leaves no banner; a later
    // ShowBanner then finds no view and loads a new one.
    DestroyBanner();
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Reloading is refused in debug mode, with remote collap_on_off 0, or while the wait begun by
    // SetCollapInterval is running. Without a remote config the switch counts as on.
    if (isDebug || (rc && rc->collap_on_off == 0) || !doneCollapInterval) return;
    CreateBannerView();
    bannerViewAd->LoadAd(ConsentGate::NewAdRequest());
    RegisterBannerEvents();
    isBannerShowing = true;
    bannerViewAd->Show();
}

void GMA::DestroyBanner() {
    if (!bannerViewAd) return;
    engine::Log::Info("Destroying banner ad.");
    // Handlers come off before the view is destroyed, so a late load failure cannot schedule
    // another reload.
    bannerViewAd->OnBannerAdLoaded = nullptr;
    bannerViewAd->OnBannerAdLoadFailed = nullptr;
    bannerViewAd->OnAdFullScreenContentOpened = nullptr;
    bannerViewAd->OnAdPaid = nullptr;
    bannerViewAd->Destroy();
    bannerViewAd.reset();
}

engine::Task GMA::CollapWait(double seconds) {
    co_await engine::WaitRealtime(this, seconds);
    doneCollapInterval = true;
}

void GMA::SetCollapInterval() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Lowered before the wait starts. With the default of 30 s, a reload 10 s after the banner
    // opened is refused and one after 30 s may go ahead.
    doneCollapInterval = false;
    engine::StartTask(this, CollapWait(rc ? rc->collap_capping : 30));
}

void GMA::RegisterBannerEvents() {
    bannerViewAd->OnBannerAdLoaded = OnMainThread(this, [](GMA& self) { self.bannerRetryAttempt = 0; });
    bannerViewAd->OnBannerAdLoadFailed = OnMainThread(this, [](GMA& self, const platform::AdError& error) {
        engine::Log::Error("================================Banner view failed to load an ad with error : " +
                           error.ToString());
        ++self.bannerRetryAttempt;
        // The retry goes through ReloadBanner, so it builds a new view and is subject to the same
        // switches. The delays are 2, 4, 8 s and so on up to 64 s.
        engine::StartTask(&self, CallAfter(&self, &GMA::ReloadBanner, AdRetryDelay(self.bannerRetryAttempt)));
    });
    // Opening the banner's full-screen content starts the interval that holds back reloads.
    bannerViewAd->OnAdFullScreenContentOpened = OnMainThread(this, [](GMA& self) {
        engine::Log::Error("================================OPEN");
        self.SetCollapInterval();
    });
    // Weak for the same reason as with the full-screen ads: the view owns this handler. If the
    // view is gone when the event is handled, no record is sent.
    std::weak_ptr<platform::BannerView> weak = bannerViewAd;
    const std::string unit = BannerAdUnitId;
    bannerViewAd->OnAdPaid = OnMainThread(this, [weak, unit](GMA&, const platform::AdValue& value) {
        try {
            if (auto b = weak.lock()) SendRevenue(b->GetResponseInfo(), unit, "BANNER", value);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Banner revenue: ") + e.what());
        }
    });
}
