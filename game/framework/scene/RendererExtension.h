#pragma once
// Framework::RendererExtension: whether a renderer's bounds touch a camera's view frustum
// (touching counts; see Camera for the camera model).

#include "game/framework/scene/Camera.h"

namespace Framework {

struct RendererExtension {
    static bool IsVisibleFromCamera(const Bounds& rendererBounds, const Camera& camera);
};

}  // namespace Framework
