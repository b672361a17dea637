#pragma once
// The ads in the window, drawn over the game: the full-screen ad as a placeholder panel naming its
// format (a rewarded ad counts down before its close button appears), the MAX banner as a strip
// at the bottom and the medium rectangle as a box at its place, both sized in density-independent
// pixels from the configured density. While a full-screen ad is up it takes every pointer: a tap
// on its close button closes it, the game sees none.

#include "engine/ui/DrawList.h"

namespace app {

// The close button of the full-screen ad, in canvas points (1080 x 1920, y up).
struct AdCloseButton {
    static constexpr float kX = 900, kY = 1720, kW = 150, kH = 150;
    static bool Contains(float x, float y) { return x >= kX && x <= kX + kW && y >= kY && y <= kY + kH; }
};

// Before the frame: while a full-screen ad shows, pointer events go to it, not to the game.
void RouteInputToAd();
// After the game's own draw list.
void AppendAdOverlay(engine::DrawList& list);

}  // namespace app
