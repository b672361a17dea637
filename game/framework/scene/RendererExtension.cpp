#include "game/framework/scene/RendererExtension.h"

#include <algorithm>

namespace Framework {

bool RendererExtension::IsVisibleFromCamera(const Bounds& b, const Camera& camera) {
    engine::Vector3 mn = b.min() - camera.position, mx = b.max() - camera.position;
    if (mx.z < camera.nearClipPlane || mn.z > camera.farClipPlane) return false;
    // The frustum is widest at the far end of the box's depth range inside the clip planes.
    float depth = std::min(mx.z, camera.farClipPlane);
    float halfH = camera.ViewHeightAt(depth) / 2, halfW = camera.ViewWidthAt(depth) / 2;
    if (!camera.orthographic) {
        // Perspective: test the box against the four side planes through the camera.
        float ty = halfH / depth, tx = halfW / depth;  // slopes of the side planes
        auto outside = [](float lo, float hi, float zLo, float zHi, float slope) {
            // The box is outside the plane v = slope * z (or v = -slope * z) when every corner is.
            bool above = lo > slope * zHi && lo > slope * zLo;
            bool below = hi < -slope * zHi && hi < -slope * zLo;
            return above || below;
        };
        float zLo = std::max(mn.z, camera.nearClipPlane), zHi = depth;
        return !outside(mn.x, mx.x, zLo, zHi, tx) && !outside(mn.y, mx.y, zLo, zHi, ty);
    }
    return mx.x >= -halfW && mn.x <= halfW && mx.y >= -halfH && mn.y <= halfH;
}

}  // namespace Framework
