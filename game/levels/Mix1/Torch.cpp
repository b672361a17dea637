/*
 * Runs the flame, the drag feedback and the fuse test side by side. Appear starts the flicker
 * before the slide-in, the pick-up and drop hooks switch the hand and the sound, and FixedUpdate
 * watches for the fuse and reports it through TargetReached.
 */
#include "game/levels/Mix1/Torch.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Torch)

void Torch::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_targetPoint", _targetPoint);
    v.Field("_tutorial", _tutorial);
    v.Field("_fireImage", _fireImage);
    v.Field("_fireSprites", _fireSprites);
    v.Field("_soundController", _soundController);
}

void Torch::Appear() {
    if (_fireSprites.empty()) {
        engine::Log::Error("Torch: no flame pictures on " + Path());
    } else {
        // Stops the flicker of an earlier Appear; otherwise two endless tweens would set pictures
        // on the same image.
        _fireTween.Kill();
        engine::Ref<engine::Image> fire = _fireImage;
        std::vector<engine::SpriteName> sprites = _fireSprites;
        // The range ends at the last index: four pictures give 0 to 3. The callback works on its
        // own copies of the reference and the list, and checks both before setting a picture.
        _fireTween =
            engine::Tween::Int(0, static_cast<int>(sprites.size()) - 1, kFlameRoundDuration,
                               [fire, sprites](int value) {
                                   if (!fire || value < 0 || value >= static_cast<int>(sprites.size()))
                                       return;
                                   fire->SetSprite(sprites[value]);
                               })
                .SetLoops(-1)
                .SetId(GameManager::GAMEPLAY)
                .SetTarget(this);
    }
    // Reached with or without pictures: an empty list costs the flicker, not the step.
    DraggableTool::Appear();
}

void Torch::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
}

void Torch::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
    if (_soundController) _soundController->Play("Torch");
}

void Torch::OnDropped() {
    if (_soundController) _soundController->Stop();
}

void Torch::FixedUpdate() {
    if (!_targetPoint || !_hitPoint) return;
    if (!ItemHelper::IsPivotInside(_targetPoint.Get(), _hitPoint.Get())) return;
    // The torch is sent out before the event, so listeners run when it is already leaving.
    Disappear();
    TargetReached.Raise();
}

}  // namespace MorviTransform::Mix1
