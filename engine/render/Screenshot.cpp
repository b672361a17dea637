/*
 * Builds the draw list from the UI tree, renders it into a software target and, for a screenshot,
 * writes that target as PNG.
 */
#include "engine/render/Screenshot.h"

#include "engine/ui/UiTree.h"

namespace engine::render {

DrawList BuildFrameDrawList() {
    DrawList list;
    UiTree::BuildDrawList(list);
    return list;
}

void RenderFrame(SoftwareRenderer& target) {
    target.Render(BuildFrameDrawList());
}

bool SaveScreenshot(const std::string& path, int width, int height) {
    SoftwareRenderer sw(width, height);
    RenderFrame(sw);
    return sw.SavePng(path);
}

}  // namespace engine::render
