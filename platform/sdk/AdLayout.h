#pragma once
// The ad views on the game's canvas: a banner or medium rectangle placed in density-independent
// pixels from the screen's top-left corner, as 1080 x 1920 canvas points (y up), at the device's
// screen size and density (Device::App). The window draws the ads there and the game keeps its
// buttons and panels out of them.

#include "engine/base/Math.h"
#include "platform/sdk/MaxService.h"

namespace platform {

float CanvasPointsPerDp();
// An empty rect (0 x 0) when the view is not shown.
engine::Rect ToCanvas(const MaxViewLayout& layout);

// The close button of a full-screen ad (the window's placeholder), top right.
constexpr engine::Rect kFullScreenCloseButton{900, 1720, 150, 150};
// How long after an ad's close button went away a press where it was is still taken for a late
// tap on it and swallowed (device seconds).
constexpr double kCloseGraceSeconds = 0.5;

}  // namespace platform
