#include "game/services/GoogleMobileAdsManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentGate.h"
#include "game/services/RemoteConfigControl.h"

ENGINE_REGISTER_COMPONENT(GoogleMobileAdsManager)

engine::Ref<GoogleMobileAdsManager> GoogleMobileAdsManager::instance;
static engine::StaticResetRegistrar resetGma([] { GoogleMobileAdsManager::instance.Reset(); });

void GoogleMobileAdsManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(NodePtr());
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

void GoogleMobileAdsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GoogleMobileAdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                                        std::function<void(bool)> hasAd, bool ignore_ads_interval) {
    auto done = [slot = std::make_shared<std::function<void()>>(std::move(actionDone))] {
        std::function<void()> fn = std::move(*slot);
        *slot = nullptr;
        if (fn) fn();
    };
    auto noAd = [&] {
        if (hasAd) hasAd(false);
        done();
    };
    if (AdsManager::instance && AdsManager::instance->isDebug) return noAd();
    if (!engine::Prefs::HasKey("done_ads")) return noAd();
    if (!ignore_ads_interval && !_intervalUp) {
        engine::Log::Info("miss time");
        return noAd();
    }
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    int interFormat = rc ? rc->inter_format : 2;
    if (interFormat != 1) {
        // Native path: the full-screen native interstitial, else the mediation interstitial under
        // "backfill_inter".
        if (rc && rc->native_inter_on_off == 0) return noAd();
        if (!_nativeInterLoaded) {
            // No mediation interstitial is ready either until the SDK is wired in.
            return noAd();
        }
    } else if (!_admobInterLoaded) {
        return noAd();
    }
    // Consent gate: no interstitial is asked of the ad networks before consent is decided.
    if (!ConsentGate::IsDecided()) return noAd();
    // Showing a loaded interstitial (and calling `done` when it closes) is the ad layer's; no ad
    // can be loaded before it exists.
    (void)position;
    noAd();
}
