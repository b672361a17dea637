#pragma once
// DragToSetAnimation: while its drag item is held, the level character (MorviAnimation::Character)
// plays _animation (looped when _loop); at the drop it returns to the animation, and loop flag,
// that was current at the pick-up. When the pick-up found no animation on track 0, the drop
// leaves the character's animation as it is.

#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/core/drag/DragItemCallbacks.h"
#include "game/core/steps/CharacterPlays.h"

class DragToSetAnimation : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(DragToSetAnimation, "DragToSetAnimation")
public:
    // It plays on the class-wide current character (MorviAnimation::Character), then puts back what
    // was playing there.
    const engine::SkeletonView* PlaysOn() const override { return nullptr; }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animation(_animation.name); }
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPickup();
    void OnDrop();

    MorviTransform::BaseItem::DragItemCallbacks* _draggable = nullptr;
    engine::Ref<engine::Component> _draggableComponent;
    engine::AnimationName _animation;
    bool _loop = false;
    std::pair<std::string, bool> _lastAnimation{"", false};
};
