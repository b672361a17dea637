#pragma once
// MorviTransform::Mix1::Torch: the lit torch of the cannon step. Appear starts the flame flicker
// (an endless integer tween over _fireSprites, 0.3 s a round, tagged "GAMEPLAY") and slides the
// torch in; on arrival the tutorial hand shows. Held, it plays "Torch" on its player; dropped, it
// stops that sound.
//
// Every physics step while it is active and enabled, the torch reaches the fuse when the fuse's
// pivot lies inside its hit rectangle (ItemHelper::IsPivotInside; a mere overlap of the two
// rectangles is not enough). Reaching it slides the torch out, which switches the component off,
// so TargetReached is raised once.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Torch : public DraggableTool {
    ENGINE_COMPONENT(Torch, "MorviTransform.Mix1.Torch")
public:
    static constexpr float kFlameRoundDuration = 0.3f;

    engine::Event<> TargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::RectTransform> _hitPoint;
    engine::Ref<engine::RectTransform> _targetPoint;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::Image> _fireImage;
    std::vector<engine::SpriteName> _fireSprites;
    engine::Ref<SoundController> _soundController;
    engine::TweenHandle _fireTween;
};

}  // namespace MorviTransform::Mix1
