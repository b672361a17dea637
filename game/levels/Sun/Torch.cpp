/*
 * Adds up the time the torch's head overlaps the body, then hides the body area, leaves and
 * reports success. The flame is a separate looping tween over the sprite list, started before the
 * tool slides in, and the sound follows pick-up and drop.
 */
#include "game/levels/Sun/Torch.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Torch)

void Torch::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_head", _head);
    v.Field("_charBody", _charBody);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_fireImage", _fireImage);
    v.Field("_fireSprites", _fireSprites);
}

void Torch::Appear() {
    if (!_fireSprites.empty()) {
        // The callback holds its own copies, so it does not reach into this component while the
        // loop runs.
        engine::Ref<engine::Image> image = _fireImage;
        std::vector<engine::SpriteName> frames = _fireSprites;
        // Four sprites give frames 0 to 3, then start again at 0.
        engine::Tween::Int(0, static_cast<int>(frames.size()) - 1, kFlameCycle,
                           [image, frames](int frame) {
                               if (!image || frame < 0 || frame >= static_cast<int>(frames.size())) return;
                               image->SetSprite(frames[frame]);
                           })
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(GameManager::GAMEPLAY)
            .SetTarget(this);
    }
    DraggableTool::Appear();
}

void Torch::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
    if (_charBody) _charBody->GetNode().SetActive(true);
}

void Torch::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    if (_soundController) _soundController->Play("Torch", true);
}

void Torch::OnDropped() {
    if (_soundController) _soundController->Stop();
}

void Torch::Update() {
    if (_burnt || !_head || !_charBody) return;
    if (!ItemHelper::IsOverlapping(_head.Get(), _charBody.Get(), true)) return;
    // Time away from the body takes nothing off: 1 s now and 2 s later make 3 s.
    _progress += engine::Time::deltaTime();
    if (_progress < kBurnDuration) return;
    _burnt = true;
    _charBody->GetNode().SetActive(false);
    // Stopped here as well, because the torch may still be held with its loop playing.
    if (_soundController) _soundController->Stop();
    Disappear();
    BurnSuccess.Raise();
}

}  // namespace MorviTransform::Sun
