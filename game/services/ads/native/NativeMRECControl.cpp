/*
 * Loads one native ad and holds it until a caller asks for a view. RequestAd hands its result to
 * OnLoaded, which stores the ad or starts RetryAfter, and that calls RequestAd again. ShowMREC
 * uses up nativeLoaded, so a further RequestAd must succeed before it can show again.
 */
#include "game/services/ads/native/NativeMRECControl.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/ads/native/NativeRetry.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeMRECControl)

void NativeMRECControl::Fields(engine::FieldVisitor& v) {
    v.Field("ID_TIER_1", ID_TIER_1);
    v.Field("ProductionID", ProductionID);
    v.Field("_nativeMREC", _nativeMREC);
}

void NativeMRECControl::RequestAd() {
    engine::Log::Error("===== Native MREC Ad loaded");
    // Kept because ShowMREC passes it to the view, which names the unit in the revenue record.
    _unit = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobNative);
    platform::Sdk::AdMob().LoadNative(
        _unit, ConsentGate::NewAdRequest(),
        OnMainThread(this, [](NativeMRECControl& self, std::shared_ptr<platform::NativeAd> loaded,
                              const platform::AdError* error) { self.OnLoaded(std::move(loaded), error); }));
}

void NativeMRECControl::OnLoaded(std::shared_ptr<platform::NativeAd> loaded, const platform::AdError* error) {
    if (!loaded || error) {
        engine::Log::Error("Native MREC ad failed to load: " +
                           (error ? error->ToString() : std::string("no ad")));
        ++temp;
        engine::StartTask(this, RetryAfter(NativeRetryDelay(temp)));
        return;
    }
    ad = std::move(loaded);
    nativeLoaded = true;
    // Failures after a success count from 0, so their waits are 2, 4, 8, 8 s, while a new
    // component starts with 4 s.
    temp = 0;
    ad->OnAdClicked = OnMainThread(this, [](NativeMRECControl& self) {
        engine::Log::Error("=====Ad Loader HandleNativeAdClicked");
        self.isOpenNativeAds = true;
    });
    ad->OnAdClosed = OnMainThread(this, [](NativeMRECControl& self) {
        self.isOpenNativeAds = false;
        self.timeOffset = 1;
    });
}

engine::Task NativeMRECControl::RetryAfter(double seconds) {
    // Real time, so the retry still comes while the time scale is 0.
    co_await engine::WaitRealtime(this, seconds);
    RequestAd();
}

void NativeMRECControl::ShowMREC(engine::Node* parent) {
    if (!nativeLoaded || !ad) return;
    engine::Node* node = engine::Templates::Instantiate(_nativeMREC, parent);
    if (!node) {
        engine::Log::Error("Native MREC: no view template \"" + _nativeMREC + "\"");
        return;
    }
    NativeMREC* view = node->GetComponent<NativeMREC>();
    if (!view) {
        engine::Log::Error("Native MREC: the template \"" + _nativeMREC + "\" has no NativeMREC");
        engine::Destroy(node);
        return;
    }
    // Cleared only once a view exists: a missing template leaves the ad available to a later call.
    nativeLoaded = false;
    _nativeMRECCahe = view;
    view->ShowAd(ad, _unit);
}

void NativeMRECControl::HideMREC() {
    // Destroys the whole node, since ShowMREC made it from the template. Without a current view
    // nothing is destroyed.
    if (NativeMREC* view = _nativeMRECCahe.Get()) engine::Destroy(view->NodePtr());
    _nativeMRECCahe = nullptr;
}
