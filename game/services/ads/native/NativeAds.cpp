/*
 * Puts one native ad's texts and pictures into the game's own views and tells the ad which objects
 * show them. Filling and showing are separate steps: the owner of the ad fills the views first and
 * then picks one of the two ways to show them, which keep different flags. Pictures are found by
 * name in the shared texture registry and generated there when missing.
 */
#include "game/services/ads/native/NativeAds.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Texture.h"

ENGINE_REGISTER_COMPONENT(NativeAds)

void NativeAds::Fields(engine::FieldVisitor& v) {
    v.Field("bigIcon", bigIcon);
    v.Field("smallIconChoice", smallIconChoice);
    v.Field("bigImage", bigImage);
    v.Field("headline", headline);
    v.Field("advertiser", advertiser);
    v.Field("cta", cta);
    v.Field("load", load);
}

// Hiding leaves hasAD set, so CheckActive can bring the same ad back later.
void NativeAds::SetShowNative(bool isActive) {
    GetNode().SetActive(isActive);
    if (!isActive) return;
    hasAD = true;
    if (engine::Node* placeholder = load.Get()) placeholder->SetActive(false);
}

void NativeAds::CheckActive() {
    if (hasAD) GetNode().SetActive(true);
}

// Unlike SetShowNative, this leaves hasAD and the placeholder as they are.
void NativeAds::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    isShowing = isActive;
}

// Each view is optional and is skipped when unset. The main image is not touched here; NativeInter
// sets bigImage itself.
void NativeAds::Fill(platform::NativeAd& ad) {
    if (engine::RawImage* icon = bigIcon.Get()) {
        icon->SetTexture(CreativeTexture(ad.GetIconTexture()));
        ad.RegisterView("icon", icon->GetNode().Name());
    }
    if (engine::RawImage* choice = smallIconChoice.Get()) {
        choice->SetTexture(CreativeTexture(ad.GetAdChoicesLogoTexture()));
        ad.RegisterView("adchoices", choice->GetNode().Name());
    }
    if (engine::Text* t = headline.Get()) t->SetText(ad.GetHeadlineText());
    if (engine::Text* t = advertiser.Get()) t->SetText(ad.GetAdvertiserText());
    if (engine::Text* t = cta.Get()) t->SetText(ad.GetCallToActionText());
    if (engine::Text* t = headline.Get()) ad.RegisterView("headline", t->GetNode().Name());
    if (engine::Text* t = cta.Get()) ad.RegisterView("cta", t->GetNode().Name());
    if (engine::Text* t = advertiser.Get()) ad.RegisterView("advertiser", t->GetNode().Name());
}

std::shared_ptr<const engine::Texture> NativeAds::CreativeTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto found = engine::TextureRegistry::Find(name)) return found;
    // A stand-in creative: a square icon, a small AdChoices mark, a landscape main image.
    int w = 128, h = 128;
    std::uint8_t r = 66, g = 133, b = 244;
    // The order of the tests matters: a name holding both "adchoices" and "image" gets the 32x32
    // mark, not the 1200x628 picture.
    if (name.find("adchoices") != std::string::npos) {
        w = h = 32;
        r = 0, g = 170, b = 210;
    } else if (name.find("image") != std::string::npos) {
        w = 1200, h = 628;
        r = 250, g = 188, b = 5;
    }
    auto texture = engine::Texture::Solid(name, w, h, r, g, b);
    // Registered under its name, so the next call for that name finds this texture and makes no
    // second one.
    engine::TextureRegistry::Register(texture);
    return texture;
}
