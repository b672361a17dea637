#pragma once
// MorviTransform::Red::LaserGun: the laser gun of the Red level's first step. When it has slid in,
// the drag hand shows and the hint on the line lights up. Held, the ray shows, "Laser" loops and
// the line's card takes input (the hint and the hand go). Dropped, the sound stops, the ray goes
// and the card stops taking input; picking the gun up again goes on with the same card. Disappear
// stops the sound and hides the ray before sliding out.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class LaserGun : public DraggableTool {
    ENGINE_COMPONENT(LaserGun, "MorviTransform.Red.LaserGun")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;

private:
    void ShowRay(bool show);

    engine::Ref<engine::Node> _laserRay;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::Node> _tutorialLine;
    engine::Ref<SoundController> _soundController;
    engine::Ref<ScratchCardTool> _line;
};

}  // namespace MorviTransform::Red
