/*
 * Owns one banner view and keeps it loaded. LoadAd makes the view if needed, sets its handlers and
 * requests an ad; a failed load schedules LoadAd again after a growing delay, and a successful one
 * resets the count. Creating and loading both leave the view hidden, so ShowBanner has to follow
 * them. Destroying takes the handlers off first, so a late event of the old view cannot start
 * another load.
 */
#include "game/services/ads/admob/BannerControl.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdRetry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(BannerControl)

void BannerControl::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
}

void BannerControl::Start() {
    SetAdType(AD_TYPE::BANNER);
    ID = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobBanner);
}

void BannerControl::OnDestroy() {
    if (bannerViewAd) {
        UnregisterEvents();
        bannerViewAd->Destroy();
        bannerViewAd.reset();
    }
}

void BannerControl::CreateBannerView() {
    if (bannerViewAd) DestroyBanner();
    // Covers a call made before Start has chosen the unit.
    if (ID.empty()) ID = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobBanner);
    bannerViewAd = platform::Sdk::AdMob().CreateBanner(ID);
    isBannerShowing = true;
    RegisterEvents();
    HideBanner();
}

void BannerControl::LoadAd() {
    if (bannerViewAd) {
        UnregisterEvents();
        RegisterEvents();
    } else {
        CreateBannerView();
    }
    engine::Log::Info("Loading banner ad.");
    bannerViewAd->LoadAd(ConsentGate::NewAdRequest());
    // A retry passes here too, so after any load the view stays hidden until ShowBanner is called.
    bannerViewAd->Hide();
}

void BannerControl::ShowBanner() {
    if (bannerViewAd) bannerViewAd->Show();
}

void BannerControl::HideBanner() {
    if (bannerViewAd) bannerViewAd->Hide();
}

void BannerControl::DestroyBanner() {
    engine::Log::Info("Destroying banner ad.");
    if (!bannerViewAd) return;
    UnregisterEvents();
    bannerViewAd->Destroy();
    bannerViewAd.reset();
}

// Needs an existing view, as UnregisterEvents does; the callers check for one or have just made
// it.
void BannerControl::RegisterEvents() {
    bannerViewAd->OnBannerAdLoaded =
        OnMainThread(this, [](BannerControl& self) { self.bannerRetryAttempt = 0; });
    bannerViewAd->OnBannerAdLoadFailed = OnMainThread(this, [](BannerControl& self,
                                                               const platform::AdError& e) {
        engine::Log::Error("================================Banner view failed to load an ad with error : " +
                           e.ToString());
        // Raised before the delay is computed: the first failure waits 2 s, the second 4 s, the
        // sixth and later ones 64 s.
        ++self.bannerRetryAttempt;
        engine::StartTask(&self,
                          CallAfter(&self, &BannerControl::LoadAd, AdRetryDelay(self.bannerRetryAttempt)));
    });
    bannerViewAd->OnAdPaid =
        OnMainThread(this, [](BannerControl& self, const platform::AdValue& value) { self.OnAdPaid(value); });
    bannerViewAd->OnAdFullScreenContentOpened =
        OnMainThread(this, [](BannerControl& self) { self.OnAdFullScreenContentOpened(); });
}

void BannerControl::UnregisterEvents() {
    bannerViewAd->OnBannerAdLoaded = nullptr;
    bannerViewAd->OnBannerAdLoadFailed = nullptr;
    bannerViewAd->OnAdPaid = nullptr;
    bannerViewAd->OnAdFullScreenContentOpened = nullptr;
}

void BannerControl::OnAdPaid(const platform::AdValue& adValue) {
    try {
        // The event may be handled after the view was destroyed; then there is no response info
        // and no record is sent.
        if (bannerViewAd) SendRevenue(bannerViewAd->GetResponseInfo(), ProductionID, "BANNER", adValue);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Banner ad revenue: ") + e.what());
    }
}
