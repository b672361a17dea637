#pragma once
// PopupLoadAds: a popup of the advertising layer, registered with the screen registry like the
// shell's popups; its OnShow only runs the base show.

#include "game/shell/ui/PopupBase.h"

class PopupLoadAds : public PopupBase {
    ENGINE_COMPONENT(PopupLoadAds, "PopupLoadAds")
public:
    void OnShow() override { PopupBase::OnShow(); }
};
