/*
 * Registers the sprite component, exposes its fields, and scales it to cover a camera's view.
 */
#include "game/framework/scene/SceneSprite.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(Framework::SceneSprite)

namespace Framework {

void SceneSprite::Fields(engine::FieldVisitor& v) {
    v.Field("color", color);
    v.Field("size", size);
}

void SceneSprite::FitCamera(const Camera& camera) {
    // Both sides are divisors below, so an empty size leaves the scale as it was.
    if (size.x <= 0 || size.y <= 0) return;
    float distance = Transform().position().z - camera.position.z;
    float height = camera.ViewHeightAt(distance);
    float width;
    if (camera.orthographic) {
        auto& app = platform::Device::App();
        width = height * app.ScreenWidth() / static_cast<float>(app.ScreenHeight());
    } else {
        width = camera.ViewWidthAt(distance);
    }
    engine::Vector3 s = Transform().localScale();
    // With orthographicSize 5 the view is 10 high, so a sprite 2 high gets y scale 5; z is kept.
    Transform().SetLocalScale({width / size.x, height / size.y, s.z});
}

}  // namespace Framework
