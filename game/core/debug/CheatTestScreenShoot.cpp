/*
 * Takes one test snapshot after a delay and puts it on a raw image. Start launches Run, which
 * waits, checks the source rectangle and gives ScreenShooter a callback that sizes the image to
 * the new texture.
 */
#include "game/core/debug/CheatTestScreenShoot.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/debug/ScreenShooter.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(CheatTestScreenShoot)

void CheatTestScreenShoot::Fields(engine::FieldVisitor& v) {
    v.Field("_screenShot", _screenShot);
    v.Field("_image", _image);
}

void CheatTestScreenShoot::Start() {
    engine::StartTask(this, Run());
}

engine::Task CheatTestScreenShoot::Run() {
    co_await FrameWaitHelpers::Wait(this, kDelaySeconds);
    if (!_screenShot) {
        engine::Log::Error("CheatTestScreenShoot: " + Path() + " has no _screenShot");
        co_return;
    }
    // The callback captures this reference instead of the component, so it does not need the
    // component to be alive when the picture arrives; it tests the reference again at that point.
    engine::Ref<engine::RawImage> image = _image;
    engine::StartTask(
        _screenShot.Get(),
        ScreenShooter::DoSnapshot(_screenShot.Get(), [image](const ScreenShooter::Sprite& sprite) {
            if (!image) return;
            image->SetTexture(sprite.texture);
            auto& rt = image->Transform();
            rt.SetSizeDelta(
                {static_cast<float>(sprite.texture->width), static_cast<float>(sprite.texture->height)});
            rt.SetPivot({0.5f, 0.0f});
            rt.SetAnchoredPosition({0, 0});
        }));
}
