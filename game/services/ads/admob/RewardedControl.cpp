/*
 * Runs a load, show and reload cycle around one rewarded video. LoadAd requests it, OnLoaded keeps
 * it in ad and binds the handlers, ShowAd presents it, and the close and failure handlers both end
 * in Finish, which drops the used ad and requests the next. The ad pointer steers the cycle: while
 * it is set LoadAd does nothing, so it has to be cleared before a reload.
 */
#include "game/services/ads/admob/RewardedControl.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(RewardedControl)

void RewardedControl::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
}

// Releases the ad without asking for another, unlike Finish.
void RewardedControl::OnDestroy() {
    if (ad) ad->Destroy();
    ad.reset();
}

void RewardedControl::LoadAd() {
    if (ad) return;
    SetAdType(AD_TYPE::REWARD);
    ID = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobRewarded);
    platform::Sdk::AdMob().Load(
        platform::AdSlot::AdMobRewarded, ID, ConsentGate::NewAdRequest(),
        OnMainThread(this, [](RewardedControl& self, std::shared_ptr<platform::FullScreenAd> loaded,
                              const platform::AdError* error) { self.OnLoaded(std::move(loaded), error); }));
}

void RewardedControl::OnLoaded(std::shared_ptr<platform::FullScreenAd> loaded,
                               const platform::AdError* error) {
    AdsManager* max = AdsManager::instance.Get();
    // The answer is dropped before the failure count, so in debug mode a failed load starts no
    // retries either.
    if (max && max->isDebug) return;
    if (!loaded || error) {
        engine::Log::Error(
            "Failed to load the ad. (reason: " + (error ? error->Message : std::string("no ad")) + ")");
        // Starting from 1, the first failure gives 2 and reloads, the second gives 3 and reloads,
        // the third gives 4 and stops. Going back to 1 lets a later LoadAd have three attempts
        // again.
        if (++tierIndex <= 3)
            LoadAd();
        else
            tierIndex = 1;
        return;
    }
    ad = std::move(loaded);
    tierIndex = 1;
    RegisterEvents();
}

void RewardedControl::RegisterEvents() {
    ad->OnAdFullScreenContentClosed =
        OnMainThread(this, [](RewardedControl& self) { self.OnAdFullScreenContentClosed(); });
    ad->OnAdFullScreenContentFailed = OnMainThread(
        this, [](RewardedControl& self, const platform::AdError& e) { self.OnAdFullScreenContentFailed(e); });
    ad->OnAdFullScreenContentOpened =
        OnMainThread(this, [](RewardedControl& self) { self.OnAdFullScreenContentOpened(); });
    ad->OnAdClicked = OnMainThread(this, [](RewardedControl& self) { self.OnAdClicked(); });
    // The record names the ad that was paid for, even when the event comes after its close.
    ad->OnAdPaid = OnMainThread(
        this, [info = ad->GetResponseInfo()](RewardedControl& self, const platform::AdValue& value) {
            // Stored first, because OnAdPaid receives just the value and takes the response from
            // this field.
            self._paidResponse = info;
            self.OnAdPaid(value);
        });
}

void RewardedControl::ShowAd(std::function<void()> actionDone) {
    if (ad && ad->CanShowAd()) {
        engine::Log::Info("Showing rewarded ad.");
        // Copies of the callback share this one slot. It is emptied before the continuation runs,
        // so a second grant event finds nothing to run.
        auto done = std::make_shared<std::function<void()>>(std::move(actionDone));
        ad->Show(OnMainThread(this, [done](RewardedControl&, const platform::AdReward&) {
            std::function<void()> fn = std::move(*done);
            *done = nullptr;
            if (fn) fn();
        }));
        return;
    }
    // On this path actionDone is neither run nor kept for a later video.
    platform::Device::Toast().Show("Ad is not ready yet.");
}

void RewardedControl::OnAdPaid(const platform::AdValue& adValue) {
    SendRevenue(_paidResponse, ProductionID, "REWARDED", adValue);
}

void RewardedControl::OnAdFullScreenContentOpened() {
    AdmobEventBase::OnAdFullScreenContentOpened();
    isShowingAd = true;
}

void RewardedControl::OnAdFullScreenContentClosed() {
    // The base handler runs before Finish, while ad is still set.
    AdmobEventBase::OnAdFullScreenContentClosed();
    Finish();
}

void RewardedControl::OnAdFullScreenContentFailed(const platform::AdError& error) {
    AdmobEventBase::OnAdFullScreenContentFailed(error);
    Finish();
}

// The common end of a close and a failed show. ad must be null before LoadAd, which returns early
// while one is held.
void RewardedControl::Finish() {
    if (ad) ad->Destroy();
    ad.reset();
    isShowingAd = false;
    LoadAd();
}
