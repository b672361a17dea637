#pragma once
// Framework::Camera: a scene camera as the utility library reads it. Our renderer draws a
// screen-space canvas and has no scene cameras, so this is their data model: a camera at
// `position` looking along +z with world y up, orthographic (a view orthographicSize x 2 high)
// or perspective (vertical fieldOfView in degrees), clipped to nearClipPlane..farClipPlane.

#include "engine/base/Math.h"

namespace Framework {

struct Camera {
    engine::Vector3 position;
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float aspect = 1080.0f / 1920.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The height and width of the view at a distance in front of the camera.
    float ViewHeightAt(float distance) const;
    float ViewWidthAt(float distance) const { return ViewHeightAt(distance) * aspect; }
};

// Axis-aligned bounds: a centre and the full size.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 size;
    engine::Vector3 min() const { return center - size / 2; }
    engine::Vector3 max() const { return center + size / 2; }
};

}  // namespace Framework
