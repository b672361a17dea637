#pragma once
// NativeAdsLoadOnce: a native-ad slot that fills its one NativeAds view (itemNativeAds) with at
// most one ad per run, while the view's placeholder is up.
//
// When it starts it picks its unit (the published test native unit in a development build, else
// ProductionID, the lobby tiles' native unit) and requests an ad, through the main-thread
// dispatcher and only when remote native_ads_on_off is exactly 1. A failure is answered on the
// main thread: the request is repeated after 2^min(3, temp) s of scaled time (temp starts at 1:
// 4, 8, 8 ...). A loaded ad is shown in the first frame in which canvasGroup's alpha is exactly 1,
// the switch is 1 and the view's `load` placeholder is active: filled, then SetActive(true). A tap
// on the ad sets AppOpenAdManager::ResumeFromAds (the return from its page shows no app-open ad);
// the close clears it. No revenue record.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/ads/native/NativeAds.h"
#include "platform/sdk/AdMobService.h"

class NativeAdsLoadOnce : public engine::Component {
    ENGINE_COMPONENT(NativeAdsLoadOnce, "NativeAdsLoadOnce")
public:
    std::string ProductionID = "ca-app-pub-0000000000000000/1000000008";
    engine::Ref<NativeAds> itemNativeAds;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<platform::NativeAd> adNative;
    bool nativeLoaded = false;
    std::string idNative;
    int temp = 1;
    float timeOffset = 0;
    bool isOpenNativeAds = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void RequestNativeAd();

private:
    void Request();
    void OnLoaded(std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error);
};
