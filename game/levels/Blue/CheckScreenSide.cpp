/*
 * Sets the scale of one referenced rect from its own position, keeping no state between frames.
 */
#include "game/levels/Blue/CheckScreenSide.h"

#include "engine/core/TypeRegistry.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(CheckScreenSide)

void CheckScreenSide::Fields(engine::FieldVisitor& v) {
    v.Field("obj", obj);
}

void CheckScreenSide::Update() {
    engine::RectTransform* rt = obj.Get();
    if (!rt) return;
    // A width of 1081 halves to 540, so x 540 already counts as right.
    const bool left = IsLeftHalf(rt->position().x, platform::Device::App().ScreenWidth());
    rt->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
}
