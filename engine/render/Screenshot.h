#pragma once
// What the player would see, drawn by the software back end: the frame's draw list built from
// the live scenes (UI trees in draw order, then debug labels).

#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

// The current frame's draw list.
DrawList BuildFrameDrawList();
// Renders the current frame into a software target of the given size.
void RenderFrame(SoftwareRenderer& target);
// Renders the current frame at w x h and writes it as PNG. False (logged) on failure.
bool SaveScreenshot(const std::string& path, int width = 540, int height = 960);

}  // namespace engine::render
