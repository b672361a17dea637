/*
 * Gives the height a camera sees at a distance.
 */
#include "game/framework/scene/Camera.h"

#include <cmath>
#include <numbers>

namespace Framework {

float Camera::ViewHeightAt(float distance) const {
    if (orthographic) return orthographicSize * 2;
    // Dividing by 360 also halves the angle: 90 degrees at distance 5 gives 10.
    return 2 * distance * std::tan(fieldOfView * static_cast<float>(std::numbers::pi) / 360.0f);
}

}  // namespace Framework
