#pragma once
// The ads in the window, drawn over the game: the full-screen ad as a placeholder panel naming its
// format (a rewarded ad counts down before its close button appears), the MAX banner as a strip
// at the bottom and the medium rectangle as a box at its place, both sized in density-independent
// pixels from the configured density (platform/sdk/AdLayout.h). The ads take their own taps in the
// frame's input phase (platform/sdk/AdTouches.h).

#include "engine/ui/DrawList.h"

namespace app {

// After the game's own draw list.
void AppendAdOverlay(engine::DrawList& list);

}  // namespace app
