#pragma once
// MorviTransform::Mint::Iron: the hot iron that smooths the mouth in the fourth step. Held, the
// character closes its eyes ("close_eye2" looped), the mouth card takes input and the glow and the
// steam show; dropped, the character loops "idle6", the card's input goes off and glow and steam
// hide. Disappear hides the glow and the steam before sliding out: the card can complete while the
// iron is held, and then no drop comes to hide them.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/scratch/ScratchCardTutorial.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class Iron : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(Iron, "MorviTransform.Mint.Iron")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;

private:
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<SoundController> _soundController;  // not used
    engine::Ref<engine::Node> _smokeFx;
    engine::Ref<engine::Node> _onImage;
    engine::Ref<ScratchCardTool> _mouth;
    engine::Ref<PathTutorialHand> _dragTutorial;
    engine::Ref<ScratchCardTutorial> _scratchTutorial;
};

}  // namespace MorviTransform::Mint
