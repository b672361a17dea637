#pragma once
// MorviLevel::White::Bandage: the White level's two-wound bandage. On every drag movement of its
// item, wound 1 is tested first, then wound 2 (strict overlap, both active). At a wound the item
// is released as by a pointer-up (it glides home), the bandage and the wound hide, OnInteract is
// raised and the level character (MorviAnimation::Character) plays, once:
//
//   covered first   first animation, idle     second animation, idle
//   wound 1         "badage1", "idle6"        "badage2", "idle8"
//   wound 2         "badage3", "idle7"        "badage4", "idle8"
//
// When that animation ends the idle loops; after the first wound the bandage shows again for the
// second, after the second OnComplete is raised. The hidden bandage cannot touch the other wound
// during the animation, and one movement over both wounds covers wound 1 only.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"

namespace MorviLevel::White {

class Bandage : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Bandage, "MorviLevel.White.Bandage")
public:
    // It plays on the class-wide current character (MorviAnimation::Character): the level's.
    const engine::SkeletonView* PlaysOn() const override { return nullptr; }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"badage1", "badage2", "badage3", "badage4", "idle6", "idle7", "idle8"});
    }
    engine::EventList<> OnInteract;
    engine::EventList<> OnComplete;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetStartPosition();
    bool IsFirst() const { return _first; }

private:
    void OnDragging(engine::Vector2 position);
    void Cover(engine::RectTransform* wound, bool isWound1);

    engine::Ref<engine::RectTransform> _bandage1;
    engine::Ref<engine::RectTransform> _bandage2;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
    engine::Vector2 _startPosition{0, 0};
    bool _first = true;
};

}  // namespace MorviLevel::White
