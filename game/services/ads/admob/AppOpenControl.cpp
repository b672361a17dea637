/*
 * Keeps one app-open ad in stock and shows it on request. LoadAd asks for an ad, OnLoaded stores
 * it or tries again, ShowAdIfAvailable wires its events and shows it, and Finish discards it after
 * a close or failed show, runs the caller's continuation and loads the next. The continuation
 * waits in the static actionFullAds while the ad is up. The debug switch of AdsManager turns off
 * both storing and showing.
 */
#include "game/services/ads/admob/AppOpenControl.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(AppOpenControl)

std::function<void()> AppOpenControl::actionFullAds;
// These starting values are repeated in the reset below; change both together.
bool AppOpenControl::ConfigResumeApp = true;
bool AppOpenControl::ResumeFromAds = false;
static engine::StaticResetRegistrar resetAppOpenControl([] {
    AppOpenControl::actionFullAds = nullptr;
    AppOpenControl::ConfigResumeApp = true;
    AppOpenControl::ResumeFromAds = false;
});

namespace {
// Without an AdsManager instance the switch counts as off.
bool MaxDebug() {
    AdsManager* max = AdsManager::instance.Get();
    return max && max->isDebug;
}
}  // namespace

void AppOpenControl::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
}

void AppOpenControl::OnDestroy() {
    if (ad) ad->Destroy();
    ad.reset();
}

void AppOpenControl::LoadAd() {
    // A held ad blocks a new load, which is why Finish empties `ad` before it calls LoadAd.
    if (ad) return;
    SetAdType(AD_TYPE::AOA);
    ID = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobAppOpen);
    platform::Sdk::AdMob().Load(
        platform::AdSlot::AdMobAppOpen, ID, ConsentGate::NewAdRequest(),
        OnMainThread(this, [](AppOpenControl& self, std::shared_ptr<platform::FullScreenAd> loaded,
                              const platform::AdError* error) { self.OnLoaded(std::move(loaded), error); }));
}

void AppOpenControl::OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded,
                              const platform::AdError* error) {
    if (MaxDebug()) return;
    if (!loaded || error) {
        engine::Log::Error(
            "Failed to load the ad. (reason: " + (error ? error->Message : std::string("no ad")) + ")");
        // From tierIndex 1, the first failure makes it 2 and the second 3, and both load again;
        // the third makes it 4, so loading stops and the index returns to 1.
        if (++tierIndex <= 3)
            LoadAd();
        else
            tierIndex = 1;
        return;
    }
    ad = std::move(loaded);
    tierIndex = 1;
    actionFullAds = nullptr;
}

void AppOpenControl::ShowAdIfAvailable(std::function<void()> actionDone) {
    if (MaxDebug()) {
        if (actionDone) actionDone();
        return;
    }
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Without a remote config instance the ad is allowed.
    if (rc && rc->appOpenAds == 0) {
        rc->isStart = false;
        if (actionDone) actionDone();
        return;
    }
    engine::Log::Error("=====show aoa 1");
    if (ad && !isShowingAd && ad->CanShowAd()) {
        // Handlers and continuation are in place before Show, so an event raised during the show
        // finds both.
        RegisterEvents();
        actionFullAds = std::move(actionDone);
        ad->Show();
        return;
    }
    if (actionDone) actionDone();
}

void AppOpenControl::OnApplicationPause(bool paused) {
    if (paused) return;
    if (ConfigResumeApp && !ResumeFromAds && !isStart) ShowAdIfAvailable([] {});
}

void AppOpenControl::RegisterEvents() {
    ad->OnAdFullScreenContentClosed =
        OnMainThread(this, [](AppOpenControl& self) { self.OnAdFullScreenContentClosed(); });
    ad->OnAdFullScreenContentFailed = OnMainThread(
        this, [](AppOpenControl& self, const platform::AdError& e) { self.OnAdFullScreenContentFailed(e); });
    ad->OnAdFullScreenContentOpened =
        OnMainThread(this, [](AppOpenControl& self) { self.OnAdFullScreenContentOpened(); });
    ad->OnAdClicked = OnMainThread(this, [](AppOpenControl& self) { self.OnAdClicked(); });
    // The record names the ad that was paid for, even when the event comes after its close.
    ad->OnAdPaid = OnMainThread(
        this, [info = ad->GetResponseInfo()](AppOpenControl& self, const platform::AdValue& value) {
            self._paidResponse = info;
            self.OnAdPaid(value);
        });
}

void AppOpenControl::OnAdPaid(const platform::AdValue& adValue) {
    // Reports the configured production unit, even in a development build where ID holds the test
    // unit.
    SendRevenue(_paidResponse, ProductionID, "AOA", adValue);
}

void AppOpenControl::OnAdFullScreenContentOpened() {
    AdmobEventBase::OnAdFullScreenContentOpened();
    isShowingAd = true;
}

void AppOpenControl::OnAdFullScreenContentClosed() {
    AdmobEventBase::OnAdFullScreenContentClosed();
    Finish();
}

void AppOpenControl::OnAdFullScreenContentFailed(const platform::AdError& error) {
    AdmobEventBase::OnAdFullScreenContentFailed(error);
    Finish();
}

// Common end of a closed ad and of one that failed to show, so the caller's continuation runs
// either way. The ad and the showing flag are cleared before the continuation, which therefore
// sees no ad on screen.
void AppOpenControl::Finish() {
    if (ad) ad->Destroy();
    ad.reset();
    isShowingAd = false;
    // The static slot is emptied before the call, so a continuation stored during the call is not
    // wiped afterwards.
    std::function<void()> done = std::move(actionFullAds);
    actionFullAds = nullptr;
    if (done) done();
    LoadAd();
}
