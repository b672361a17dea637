#pragma once
// NativeAds: the views of one native ad drawn by the game: the icon (bigIcon), the AdChoices logo
// (smallIconChoice), the main image (bigImage), the headline, advertiser and call-to-action texts,
// and the placeholder shown until an ad arrives (load).
//
//  - SetShowNative(true) shows the view, marks it as holding an ad (hasAD) and hides the
//    placeholder; SetShowNative(false) hides it.
//  - CheckActive() shows the view again when it holds an ad.
//  - SetActive(on) shows or hides the view and keeps isShowing.
//  - Fill(ad) puts the ad's icon and AdChoices textures and its three texts into the views and
//    registers their objects with the ad (icon, AdChoices, headline, call to action, advertiser).
//
// Creative textures are looked up by name; a name nobody has registered yet (the stand-in's test
// creatives) gets a generated picture, so a view never draws empty.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/sdk/AdMobService.h"

class NativeAds : public engine::Component {
    ENGINE_COMPONENT(NativeAds, "NativeAds")
public:
    engine::Ref<engine::RawImage> bigIcon;
    engine::Ref<engine::RawImage> smallIconChoice;
    engine::Ref<engine::RawImage> bigImage;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::Text> cta;
    engine::Ref<engine::Node> load;
    bool isShowing = false;
    bool hasAD = false;

    void Fields(engine::FieldVisitor& v) override;

    void SetShowNative(bool isActive);
    void CheckActive();
    void SetActive(bool isActive);
    void Fill(platform::NativeAd& ad);

    // The texture of a creative by name, generated and registered when missing; null for "".
    static std::shared_ptr<const engine::Texture> CreativeTexture(const std::string& name);
};
