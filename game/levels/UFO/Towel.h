#pragma once
// MorviTransform::UFO::Towel: the towel that rubs the blood off the character's face. Held, it
// switches the blood card's input on (the character closes its eye: "blood_close_eye", then
// "blood_close_eye2" looped); dropped, it switches the input off ("blood_open_eye", then "idle4"
// looped). Picking it up again closes the eye again. Every physics step the soiled-towel picture
// takes the card's progress as its alpha, so the towel reddens as the face gets clean.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/CharacterPlays.h"

namespace MorviTransform::UFO {

class Towel : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(Towel, "MorviTransform.UFO.Towel")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<ScratchCardTool> _blood;
    engine::Ref<engine::Image> _bloodImage;
    engine::Ref<DragTutorialHand> _tutorial;
};

}  // namespace MorviTransform::UFO
