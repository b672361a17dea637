#pragma once
// MorviTransform::Mix1::Towel: the towel that wipes the cake cream off the character. On arrival
// the path hand traces the cream; held, the cream card's input is on; dropped, it is off. Every
// physics step the creamy-towel picture takes the card's progress as its alpha, so the towel
// whitens as the face gets clean.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"

namespace MorviTransform::Mix1 {

class Towel : public DraggableTool {
    ENGINE_COMPONENT(Towel, "MorviTransform.Mix1.Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::SkeletonView> _skeletonGraphic;  // not used
    engine::Ref<ScratchCardTool> _cream;
    engine::Ref<engine::Image> _creamyTowel;
    engine::Ref<PathTutorialHand> _tutorial;
};

}  // namespace MorviTransform::Mix1
