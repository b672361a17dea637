/*
 * Requests a native ad at start and hands it to one view in the first frame after it arrives. The
 * answer comes back on the main thread and only raises nativeLoaded; Update consumes that flag and
 * either fills the view or drops the ad. A failure schedules another request after a growing wait,
 * and a success schedules none.
 */
#include "game/services/ads/native/NativeAdsAdOnce.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdUnitId.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/ads/native/NativeRetry.h"
#include "game/services/common/MainThread.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/sdk/Sdk.h"

ENGINE_REGISTER_COMPONENT(NativeAdsAdOnce)

namespace {
// Without a remote config the switch counts as 1, that is, on.
int NativeSwitch() {
    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    return rc ? rc->native_ads_on_off : 1;
}

void SendNativeRevenue(const platform::AdValue& value) {
    // The value arrives in millionths of the currency unit: 1250000 becomes 1.25. The step through
    // float limits the amount to single precision before it is sent.
    const double revenue = static_cast<float>(static_cast<double>(value.Value) * 0.000001);
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"ad_source", std::string("admob")},
        {"ad_format", std::string("native")},
        {"currency", value.CurrencyCode},  // as reported, like every revenue record
        {"value", revenue},
    };
    platform::Sdk::Analytics().LogEvent("ad_impression", parameters);
    platform::Sdk::Analytics().LogEvent("ad_impression_abi", parameters);
}
}  // namespace

void NativeAdsAdOnce::Fields(engine::FieldVisitor& v) {
    v.Field("ProductionID", ProductionID);
    v.Field("nativeAd", nativeAd);
}

void NativeAdsAdOnce::OnEnable() {
    AdsManager* max = AdsManager::instance.Get();
    if (max && max->isDebug) GetNode().SetActive(false);
}

void NativeAdsAdOnce::Start() {
    idNative = ChooseAdUnitId(ProductionID, platform::AdSlot::AdMobNative);
    // Showing and requesting test the switch differently: 1 keeps the object active and requests,
    // 0 does neither, and any other value deactivates the object but still requests.
    GetNode().SetActive(NativeSwitch() == 1);
    RequestNativeAd();
}

void NativeAdsAdOnce::RequestNativeAd() {
    // Retries pass through here too, so a switch that has turned 0 in the meantime ends the chain
    // of retries.
    if (NativeSwitch() == 0) return;
    engine::Log::Error("===== Native Ad loaded. RequestNativeAd");
    platform::Sdk::AdMob().LoadNative(
        idNative, ConsentGate::NewAdRequest(),
        OnMainThread(this, [](NativeAdsAdOnce& self, std::shared_ptr<platform::NativeAd> ad,
                              const platform::AdError* error) { self.OnLoaded(std::move(ad), error); }));
}

void NativeAdsAdOnce::OnLoaded(std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error) {
    if (!ad || error) {
        engine::Log::Error("Native ad failed to load: " + (error ? error->ToString() : std::string("no ad")));
        // Raised before the delay is worked out, so with temp starting at 1 the first failure
        // already uses 2 and waits 4 seconds.
        ++temp;
        engine::StartTask(this, RetryAfter(NativeRetryDelay(temp)));
        return;
    }
    adNative = std::move(ad);
    // Set only after adNative holds the ad; Update relies on this when it dereferences adNative.
    nativeLoaded = true;
    temp = 0;
    // The handlers are attached before the ad can reach the view, since Update fills it in a later
    // step.
    adNative->OnPaidEvent = OnMainThread(
        this, [](NativeAdsAdOnce&, const platform::AdValue& value) { SendNativeRevenue(value); });
    adNative->OnAdClicked = OnMainThread(this, [](NativeAdsAdOnce& self) {
        engine::Log::Error("=====Ad Loader HandleNativeAdClicked");
        self.isOpenNativeAds = true;
    });
    adNative->OnAdClosed = OnMainThread(this, [](NativeAdsAdOnce& self) {
        self.isOpenNativeAds = false;
        self.timeOffset = 1;
    });
}

engine::Task NativeAdsAdOnce::RetryAfter(double seconds) {
    co_await engine::WaitRealtime(this, seconds);
    RequestNativeAd();
}

void NativeAdsAdOnce::Update() {
    if (!nativeLoaded) return;
    engine::Log::Error("==================show nav 2");
    // Cleared before the view is checked, so one loaded ad gets one chance: if the view is missing
    // or inactive in this frame, the ad is released and not kept for later.
    nativeLoaded = false;
    NativeAds* view = nativeAd.Get();
    if (!view || !view->GetNode().ActiveInHierarchy()) {
        adNative.reset();
        return;
    }
    engine::Log::Error("==================show nav 3");
    view->Fill(*adNative);
    view->SetShowNative(true);
}
