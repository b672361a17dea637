/*
 * Loads, shows and releases one interstitial on demand through the AdMob service. LoadAd sends the
 * request, OnLoaded stores the answer in _interstitialAd and wires its handlers, and ShowAd
 * presents it if the SDK says it can be shown. The ad callbacks are wrapped in OnMainThread.
 * Closing or failing neither reloads nor releases the ad: the pointer stays until the next LoadAd,
 * DestroyAd or OnDestroy.
 */
#include "game/services/ads/admob/IntertitialControl.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(IntertitialControl)

void IntertitialControl::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
}

// The same release as DestroyAd without its log line; if no ad is held there is nothing to
// destroy.
void IntertitialControl::OnDestroy() {
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd.reset();
}

// The held ad is destroyed before the request goes out, so ShowAd reports "not ready" until the
// new one arrives, and a failed load leaves the component empty.
void IntertitialControl::LoadAd() {
    if (_interstitialAd) DestroyAd();
    engine::Log::Error("===== Loading interstitial ad.");
    const std::string unit = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobInterstitial);
    platform::Sdk::AdMob().Load(
        platform::AdSlot::AdMobInterstitial, unit, ConsentGate::NewAdRequest(),
        OnMainThread(this, [](IntertitialControl& self, std::shared_ptr<platform::FullScreenAd> loaded,
                              const platform::AdError* error) { self.OnLoaded(std::move(loaded), error); }));
}

// Both failure paths return without storing an ad or trying again; the caller has to call LoadAd
// once more.
void IntertitialControl::OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded,
                                  const platform::AdError* error) {
    if (error) {
        engine::Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
        return;
    }
    if (!loaded) {
        engine::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    engine::Log::Info("Interstitial ad loaded with response : " + loaded->GetResponseInfo().ToString());
    _interstitialAd = std::move(loaded);
    // Must follow the assignment: RegisterEvents dereferences _interstitialAd without a null
    // check.
    RegisterEvents();
}

void IntertitialControl::RegisterEvents() {
    _interstitialAd->OnAdPaid = OnMainThread(this, [](IntertitialControl&, const platform::AdValue& v) {
        // The amount is logged as AdMob reports it, in millionths of the currency unit: 2500
        // stands for 0.0025.
        engine::Log::Info(fmt::format("Interstitial ad paid {0} {1}.", v.Value, v.CurrencyCode));
    });
    _interstitialAd->OnAdClicked =
        OnMainThread(this, [](IntertitialControl&) { engine::Log::Info("Interstitial ad was clicked."); });
    _interstitialAd->OnAdFullScreenContentOpened = OnMainThread(
        this, [](IntertitialControl&) { engine::Log::Info("Interstitial ad full screen content opened."); });
    _interstitialAd->OnAdFullScreenContentClosed = OnMainThread(
        this, [](IntertitialControl&) { engine::Log::Info("Interstitial ad full screen content closed."); });
    _interstitialAd->OnAdFullScreenContentFailed = OnMainThread(this, [](IntertitialControl&,
                                                                         const platform::AdError& e) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
    });
}

void IntertitialControl::ShowAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        _interstitialAd->Show();
        return;
    }
    engine::Log::Error("Interstitial ad is not ready yet.");
}

void IntertitialControl::DestroyAd() {
    engine::Log::Info("Destroying interstitial ad.");
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void IntertitialControl::LogResponseInfo() {
    if (_interstitialAd)
        engine::Log::Info("Interstitial ad response info : " + _interstitialAd->GetResponseInfo().ToString());
}
