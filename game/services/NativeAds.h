#pragma once
// NativeAds: the slots of one native-ad view (icon, AdChoices logo, headline, advertiser, call to
// action and the main image of the horizontal layout), filled from a loaded native ad.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NativeAds : public engine::Component {
    ENGINE_COMPONENT(NativeAds, "NativeAds")
public:
    engine::Ref<engine::Image> bigIcon;
    engine::Ref<engine::Image> smallIconChoice;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::Text> cta;
    engine::Ref<engine::Image> bigImage;

    void Fields(engine::FieldVisitor& v) override;
};
