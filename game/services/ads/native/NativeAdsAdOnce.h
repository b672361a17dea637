#pragma once
// NativeAdsAdOnce: a native-ad slot that fills its one NativeAds view with at most one ad per run.
//
// When enabled under the MAX layer's debug switch it deactivates its object. When it starts it
// picks its unit (the published test native unit in a development build, else ProductionID, the
// lobby tiles' native unit), keeps its object active only when remote native_ads_on_off is exactly
// 1, and requests an ad when the switch is not 0. A failed request is repeated after
// 2^min(3, temp) s of real time (temp starts at 1: 4, 8, 8 ...). While an ad is loaded, each frame
// shows it in the view when the view is active (filled, then SetShowNative(true)), else drops it;
// no request follows, so the slot shows one ad at most. A paid event sends "ad_impression" and
// "ad_impression_abi" with "ad_source" "admob", "ad_format" "native", "currency" "USD" and the
// value; nothing goes to attribution.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/services/ads/native/NativeAds.h"
#include "platform/sdk/AdMobService.h"

class NativeAdsAdOnce : public engine::Component {
    ENGINE_COMPONENT(NativeAdsAdOnce, "NativeAdsAdOnce")
public:
    std::string ProductionID = "ca-app-pub-0000000000000000/1000000008";
    engine::Ref<NativeAds> nativeAd;
    std::shared_ptr<platform::NativeAd> adNative;
    bool nativeLoaded = false;
    std::string idNative;
    int temp = 1;
    float timeOffset = 0;
    bool isOpenNativeAds = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void RequestNativeAd();
    void SetCanShowAOA(bool can) {}

private:
    void OnLoaded(std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error);
    engine::Task RetryAfter(double seconds);
};
