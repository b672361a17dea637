/*
 * Loads one native ad after the consent decision and shows it as a full-screen interstitial while
 * the game's time stands still. ShowAds freezes the time scale and then takes one of several ways:
 * straight back when the feature is off, the native view when an ad is loaded, or a backfill from
 * the MAX layer. They share one completion, which unfreezes the game and runs the caller's
 * callback, so a new way out must call it too or the game stays frozen.
 */
#include "game/services/ads/native/NativeInterManager.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeInterManager)

void NativeInterManager::Fields(engine::FieldVisitor& v) {
    v.Field("idNative", idNative);
    v.Field("_tfHolder", _tfHolder);
    v.Field("_viewTemplate", _viewTemplate);
}

void NativeInterManager::Start() {
    // In a development build the test unit replaces whatever id the scene has set.
    if (platform::Device::App().IsDevelopmentBuild())
        idNative = platform::AdMobTestUnitId(platform::AdSlot::AdMobNative);
    // No ad is requested before the player's consent is settled.
    ConsentGate::WhenDecided(this, [this] { Request(); });
}

void NativeInterManager::Request() {
    // The SDK's error lives only as long as its callback: its message is copied.
    auto onMain = OnMainThread(this, [](NativeInterManager& m, const std::shared_ptr<platform::NativeAd>& ad,
                                        const std::optional<std::string>& error) {
        if (error || !ad) {
            engine::Log::Error("===== Native failed with message: " + error.value_or("no ad"));
            // A failed load is not repeated here; with the flag down, ShowAds goes to the
            // backfill.
            m._nativeLoaded = false;
            return;
        }
        m.OnNativeLoaded(ad);
    });
    platform::Sdk::AdMob().LoadNative(
        idNative, ConsentGate::NewAdRequest(),
        [onMain](std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error) {
            onMain(ad, error ? std::optional<std::string>(error->Message) : std::nullopt);
        });
}

void NativeInterManager::OnNativeLoaded(std::shared_ptr<platform::NativeAd> ad) {
    engine::Log::Error("=====Native Ad loaded. HandleNativeAdLoaded");
    // The handlers are set before the ad is stored, so an ad that ShowAds can reach already has
    // them.
    ad->OnAdClicked = OnMainThread(this, [](NativeInterManager&) {
        engine::Log::Info("===== Ad Loader HandleNativeAdClicked");
        // The player leaves for the advertiser: coming back is not a return to the app.
        AppOpenAdManager::ResumeFromAds = true;
    });
    ad->OnAdClosed = OnMainThread(this, [](NativeInterManager&) {
        engine::Log::Info("===== Native Ads HandleNativeAdClosed");
        AppOpenAdManager::ResumeFromAds = false;
    });
    _adNative = std::move(ad);
    // Showing does not clear this flag or release the ad, so later shows reuse the same ad, each
    // in a new view.
    _nativeLoaded = true;
}

void NativeInterManager::ShowAds(std::function<void()> actionShow) {
    // The callback sits in a shared slot because the completion is copied into events and calls;
    // the copies all see the same slot. It is moved out and the slot emptied before it runs, so it
    // runs at most once, even if it leads back into the completion. The time scale and the
    // listener call are repeated at each run.
    auto completion = [slot = std::make_shared<std::function<void()>>(std::move(actionShow))] {
        // Restored before the callback, so the caller's code runs with time moving and may set a
        // scale of its own.
        engine::Time::SetTimeScale(1);
        std::function<void()> fn = std::move(*slot);
        *slot = nullptr;
        if (fn) fn();
        if (NativeListener* listener = NativeListener::Instance()) listener->RaiseNativeShow(false);
    };
    engine::Time::SetTimeScale(0);
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // With the switch off the callback runs before ShowAds returns. The listener then hears false
    // without a true before it, as true is raised only further down.
    if (rc && !rc->native_inter_on_off) {
        engine::Time::SetTimeScale(1);
        completion();
        return;
    }
    // The open rectangle is collapsed before any interstitial, native or backfill, comes up.
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideCollap();
    if (NativeListener* listener = NativeListener::Instance()) listener->RaiseNativeShow(true);
    // At most one view exists at a time: the one from the previous show is destroyed only now,
    // since closing merely hides it.
    if (NativeInter* old = _nativeInter.Get()) engine::Destroy(old->NodePtr());
    _nativeInter = nullptr;
    if (_nativeLoaded) {
        // Without a holder from the scene, the view is created under this object.
        engine::Node* holder = _tfHolder ? _tfHolder.Get() : &GetNode();
        engine::Node* view = engine::Templates::Instantiate(_viewTemplate.name, holder);
        NativeInter* inter = view ? view->GetComponent<NativeInter>() : nullptr;
        if (!inter) {
            engine::Log::Error("NativeInterManager: the view template \"" + _viewTemplate.name +
                               "\" has no NativeInter at its root");
            if (view) engine::Destroy(view);
            // A missing or wrong template still ends in the completion; otherwise the time scale
            // would stay at 0 and the caller would wait for good.
            completion();
            return;
        }
        _nativeInter = inter;
        inter->SetNative(_adNative, idNative);
        // From here the view's close button ends the show: OnCloseAd raises this event, and time
        // stands still until then.
        inter->OnShowCompleted.Add(completion);
        return;
    }
    // No native ad is loaded: the MAX layer gets the completion to call, and without that layer it
    // runs at once.
    if (AdsManager* max = AdsManager::instance.Get())
        max->ShowAdUnit(completion, "backfill_inter", nullptr, false);
    else
        completion();
}
