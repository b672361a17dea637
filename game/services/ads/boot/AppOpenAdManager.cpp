/*
 * Shows an app-open ad, or hands the request to the AdMob layer's splash interstitial, and returns
 * control to the caller through a continuation. After consent, Awake starts the SDK and the first
 * load; OnLoaded stores the ad, ShowAdIfAvailable wires and shows it, and OnAdEnded drops it, runs
 * the continuation and loads the next. The ad callbacks pass through Queued, so the state is
 * changed on the main thread. The static actionFullAds carries the continuation from the show to
 * the end.
 */
#include "game/services/ads/boot/AppOpenAdManager.h"

#include <exception>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Dispatcher.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/analytics/AdImpressionRecord.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(AppOpenAdManager)

KeptInstance<AppOpenAdManager> AppOpenAdManager::instance;
bool AppOpenAdManager::ConfigResumeApp = true;
bool AppOpenAdManager::ResumeFromAds = false;
std::function<void()> AppOpenAdManager::actionFullAds;
// Restores the values the statics are defined with and drops a leftover continuation together with
// whatever it captured.
static engine::StaticResetRegistrar resetAppOpen([] {
    AppOpenAdManager::ConfigResumeApp = true;
    AppOpenAdManager::ResumeFromAds = false;
    AppOpenAdManager::actionFullAds = nullptr;
});

// The arguments are copied into the posted lambda, since references passed by the SDK may end with
// its callback. The manager is looked up through a Ref when the post runs, so if it was destroyed
// in between, body is skipped.
template <class F>
auto AppOpenAdManager::Queued(F body) {
    return [self = engine::Ref<AppOpenAdManager>(this), body](const auto&... args) {
        engine::Dispatcher::Post([self, body, args...] {
            if (AppOpenAdManager* m = self.Get()) body(*m, args...);
        });
    };
}

void AppOpenAdManager::Awake() {
    // When the claim fails the component stays idle: it starts no SDK and loads nothing.
    if (!instance.Claim(*this)) return;
    ConsentGate::WhenDecided(this, [this] {
        platform::Sdk::AdMob().Initialize(
            [] { engine::Log::Error("MobileAds.Initialize initStatus: Ready"); });
        // Requested right after Initialize without waiting for its callback, which just logs.
        LoadAd();
    });
}

void AppOpenAdManager::OnDestroy() {
    instance.Release(*this);
}

std::string AppOpenAdManager::UnitId() const {
    if (platform::Device::App().IsDevelopmentBuild())
        return platform::AdMobTestUnitId(platform::AdSlot::AdMobAppOpen);
    return ID_TIER_1;
}

void AppOpenAdManager::LoadAd() {
    // A held ad is kept, so a used one has to be reset before this call, as OnAdEnded does.
    if (ad) return;
    // The SDK's error lives only as long as its callback: a copy goes to the main thread.
    auto onLoaded = Queued(
        [](AppOpenAdManager& m, const std::shared_ptr<platform::FullScreenAd>& loaded,
           const std::optional<platform::AdError>& error) { m.OnLoaded(loaded, error ? &*error : nullptr); });
    platform::Sdk::AdMob().Load(
        platform::AdSlot::AdMobAppOpen, UnitId(), ConsentGate::NewAdRequest(),
        [onLoaded](std::shared_ptr<platform::FullScreenAd> loaded, const platform::AdError* error) {
            // A null error becomes nullopt. OnLoaded then gets a pointer into the copied optional,
            // which is valid for the length of that call.
            onLoaded(loaded, error ? std::optional<platform::AdError>(*error) : std::nullopt);
        });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded,
                                const platform::AdError* error) {
    // Discards the answer ahead of the attempt count, so debug mode gets neither an ad nor a
    // retry.
    if (AdsManager::instance && AdsManager::instance->isDebug) return;
    if (!loaded || error) {
        engine::Log::Error(
            fmt::format("Failed to load the ad. (reason: {0})", error ? error->Message : "no ad"));
        // Two failures take it from 1 to 2 and then 3, with a reload after each; the third makes
        // it 4, which ends the chain and resets it to 1.
        ++tierIndex;
        if (tierIndex <= 3) {
            LoadAd();
        } else {
            tierIndex = 1;
        }
        return;
    }
    ad = std::move(loaded);
    tierIndex = 1;
    actionFullAds = nullptr;
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    // The continuation is moved out before it runs, so it can never run twice.
    auto done = [slot = std::make_shared<std::function<void()>>(std::move(actionDone))] {
        // done gets copied, into actionFullAds or into the AdMob layer, and the copies share this
        // slot, so whichever runs first empties it for the others.
        std::function<void()> fn = std::move(*slot);
        *slot = nullptr;
        if (fn) fn();
    };
    if (AdsManager::instance && AdsManager::instance->isDebug) {
        done();
        return;
    }
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Without remote config both settings fall back to 1, which means ads are on and the splash
    // interstitial is the format used.
    int appOpenAds = rc ? rc->appOpenAds : 1;
    int aoaFormat = rc ? rc->aoa_format : 1;
    if (appOpenAds == 0) {
        // This flag belongs to RemoteConfigControl. The isStart of this class, which
        // OnApplicationPause reads, is left as it is.
        if (rc) rc->isStart = false;
        done();
        return;
    }
    if (aoaFormat == 1) {
        GoogleMobileAdsManager* admob = GoogleMobileAdsManager::instance.Get();
        if (!admob || !admob->IsSplashReady()) {
            engine::Log::Error("Splash Interstitial ad is not ready yet.");
            done();
            return;
        }
        // The AdMob layer runs `done` when the splash interstitial closes or fails to show.
        admob->ShowSplashAdInter(done);
        return;
    }
    engine::Log::Error("=====show aoa 1");
    if (!ad || isShowingAd) {
        done();
        return;
    }
    engine::Log::Error("=====show aoa 2");
    // Handlers and continuation go in before Show, so that a close or failure coming right after
    // it finds them in place.
    RegisterEvents(ad);
    actionFullAds = done;
    ad->Show();
}

void AppOpenAdManager::RegisterEvents(const std::shared_ptr<platform::FullScreenAd>& shown) {
    shown->OnAdFullScreenContentClosed = Queued([](AppOpenAdManager& m) { m.OnAdEnded(true); });
    shown->OnAdFullScreenContentFailed =
        Queued([](AppOpenAdManager& m, const platform::AdError&) { m.OnAdEnded(false); });
    shown->OnAdFullScreenContentOpened = Queued([](AppOpenAdManager& m) {
        engine::Log::Info("Displayed app open ad");
        m.isShowingAd = true;
    });
    // The handler is stored in the ad itself, so a shared pointer here would form a cycle that
    // keeps the ad alive. If the ad is gone when the queued event runs, no record is sent.
    std::weak_ptr<platform::FullScreenAd> weak = shown;
    shown->OnAdPaid = Queued([weak](AppOpenAdManager& m, const platform::AdValue& value) {
        try {
            auto a = weak.lock();
            if (!a) return;
            const platform::ResponseInfo info = a->GetResponseInfo();
            AdImpressionRecord r;
            r.adPlatform = info.MediationAdapterClassName;
            r.adSource = info.LoadedAdSourceName;
            r.adUnitName = m.ID_TIER_1;
            r.adFormat = "AOA";
            r.value = AdImpressionRecord::FromMicros(value.Value);
            r.currency = value.CurrencyCode;
            r.monetizationNetwork = info.LoadedAdSourceName;
            r.mediationNetwork = platform::MediationNetwork::GoogleAdMob;
            r.Send();
        } catch (const std::exception&) {
            // A revenue record is never worth more than the ad: dropped.
        }
    });
}

void AppOpenAdManager::OnAdEnded(bool closed) {
    // Reset first, because the LoadAd at the end returns early while an ad is held.
    ad.reset();
    if (closed) isShowingAd = false;
    // Moved out and cleared before the call, so that a continuation which stores a new one does
    // not have it wiped afterwards.
    std::function<void()> fn = std::move(actionFullAds);
    actionFullAds = nullptr;
    if (fn) fn();
    LoadAd();
}

// Leaving the app is ignored. On return an empty continuation is passed because no game flow waits
// for this ad; the debug, appOpenAds and format checks inside ShowAdIfAvailable still apply.
void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (ConfigResumeApp && !ResumeFromAds && !isStart) ShowAdIfAvailable([] {});
}
