#pragma once
// Hexlo::ItemNativeAds: a native-ad tile of the lobby grid. The lobby creates the tiles from a
// template and places each with Setup; the lobby native-ad filler (NativeAdsLobbyScreen) fills the
// first hidden one with a loaded native ad and shows it.

#include "engine/core/Component.h"

namespace Hexlo {

class ItemNativeAds : public engine::Component {
    ENGINE_COMPONENT(ItemNativeAds, "Hexlo.ItemNativeAds")
public:
    bool isShowing = false;

    // Moves the tile to child position `index` of its parent (at or past the end: last), clears
    // isShowing and hides the tile.
    void Setup(int index);
    // Shows the tile with its filled ad (the filler's call).
    void ShowFilled();
};

}  // namespace Hexlo
