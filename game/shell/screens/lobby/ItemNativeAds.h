#pragma once
// Hexlo::ItemNativeAds: a native-ad tile of the lobby grid. The lobby creates the tiles from a
// template and places each with Setup; the lobby native-ad filler (NativeAdsLobbyScreen) fills the
// first hidden one with a loaded native ad and shows it.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sdk/AdMobService.h"

namespace Hexlo {

class ItemNativeAds : public engine::Component {
    ENGINE_COMPONENT(ItemNativeAds, "Hexlo.ItemNativeAds")
public:
    engine::Ref<engine::Image> bigIcon;
    engine::Ref<engine::Image> smallIconChoice;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> advertiser;
    engine::Ref<engine::Text> cta;
    bool isShowing = false;

    void Fields(engine::FieldVisitor& v) override;

    // Moves the tile to child position `index` of its parent (at or past the end: last), clears
    // isShowing and hides the tile.
    void Setup(int index);
    // Shows or hides the tile; isShowing follows.
    void SetActive(bool isActive);
    // Registers the tile's views with the ad it shows, so the network counts its impression and
    // clicks: the icon, the AdChoices logo, then the headline, call to action and advertiser.
    void RegisterViews(platform::NativeAd& ad) const;
};

}  // namespace Hexlo
