#pragma once
// NativeMREC: a native ad drawn in a medium-rectangle frame. ShowAd(adNative, adId) fills its
// NativeAds views (icon, AdChoices logo, texts, registered with the ad), sends the ad's paid events
// as the ad-impression revenue record with "ad_format" "MREC_NATIVE", and lays out the main image:
// an image exactly 512 pixels high goes into the vertical layout (_verticalMask on,
// _verticalBigImage), any other into the horizontal one (_horizontalMask on, nativeAds.bigImage);
// an ad without a main image leaves both layouts as they are. It does not show itself.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/RawImage.h"
#include "game/services/ads/native/NativeAds.h"
#include "platform/sdk/AdMobService.h"

class NativeMREC : public engine::Component {
    ENGINE_COMPONENT(NativeMREC, "NativeMREC")
public:
    static constexpr int kVerticalImageHeight = 512;

    engine::Ref<NativeAds> nativeAds;
    engine::Ref<engine::Node> _verticalMask;
    engine::Ref<engine::Node> _horizontalMask;
    engine::Ref<engine::RawImage> _verticalBigImage;
    std::shared_ptr<platform::NativeAd> _adNative;
    std::string _adId;

    void Fields(engine::FieldVisitor& v) override;
    void ShowAd(std::shared_ptr<platform::NativeAd> adNative, const std::string& adId);
};
