#pragma once
// NativeInter: the full-screen native interstitial view, made from its template by
// NativeInterManager at every show. SetNative fills the slots from the ad (AppsFlyer
// "af_inters_displayed", the revenue record "NATIVE_INTER" once per paid event) and picks the main
// image's layout: a first image exactly 512 px high uses the vertical layout, any other height the
// horizontal one; an ad without images keeps the template's layout. The countdown
// (TimerNativeInterCount) starts when the view starts; its close button calls OnCloseAd, which
// raises OnShowCompleted, hides the view and starts the interval waits of both ad layers.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/ads/native/NativeAds.h"
#include "game/services/ads/native/TimerNativeInterCount.h"
#include "platform/sdk/AdMobService.h"

class NativeInter : public engine::Component {
    ENGINE_COMPONENT(NativeInter, "NativeInter")
public:
    static constexpr int kVerticalImageHeight = 512;

    engine::Event<> OnShowCompleted;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<NativeAds> nativeAds;
    engine::Ref<engine::Node> _verticalMask;
    engine::Ref<engine::Node> _horizontalMask;
    engine::Ref<engine::Image> _verticalBigImage;
    engine::Ref<TimerNativeInterCount> _timerNativeInterCount;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void SetNative(std::shared_ptr<platform::NativeAd> adNative, const std::string& adId);
    void OnCloseAd();

private:
    std::shared_ptr<platform::NativeAd> _adNative;
    std::string _adId;
};
