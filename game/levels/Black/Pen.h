#pragma once
// MorviTransform::Black::Pen: the pen of the last step. Every pick of its drag item makes the
// character watch it: "look_draw2" (offer of step 3 accepted) or "look_draw", once. Dropping does
// nothing.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"

namespace MorviTransform::Black {

class Pen : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Pen, "MorviTransform.Black.Pen")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlack.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"look_draw", "look_draw2"}); }
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    void OnClickItem();

    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDrop;
};

}  // namespace MorviTransform::Black
