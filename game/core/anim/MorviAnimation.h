#pragma once
// MorviAnimation: plays one named animation on the current level character (track 0) and raises
// OnComplete at every completion of it (each cycle of a looped one). Play is bound to editor-wired
// events; OnComplete usually starts the next piece of a level's sequence.
//
// Character is the class-wide current character, written when a companion-controller level
// starts. It is held weakly: once that level is destroyed it reads as none, and a Play (or any
// sequence component playing on it) then does nothing.

#include <string>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "game/core/steps/CharacterPlays.h"

class MorviAnimation : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(MorviAnimation, "MorviAnimation")
public:
    static engine::Ref<engine::SkeletonView> Character;

    engine::EventList<> OnComplete;

    void Fields(engine::FieldVisitor& v) override;

    virtual void Play();

    // It plays on the current level character, found at run time: the level's view.
    const engine::SkeletonView* PlaysOn() const override { return nullptr; }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animation(_animationName.name); }
    void SetAnimationName(const std::string& newName) { _animationName = newName; }
    const std::string& AnimationName() const { return _animationName.name; }

    // The entry current on track 0 of Character: (name, loop), or ("", false) when the track is
    // empty or there is no character.
    static std::pair<std::string, bool> GetCurrentAnimation();

protected:
    // Sets the animation on Character with onDone at every completion; a null entry when there is
    // no character (or it lacks the animation).
    engine::TrackEntry PlayOnCharacter(std::function<void()> onDone);

    engine::AnimationName _animationName;
    bool _loop = false;
};
