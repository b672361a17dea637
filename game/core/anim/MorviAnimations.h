#pragma once
// MorviAnimations: after _delay seconds of real time (a slowed or stopped game clock does not
// stretch it), plays a sequence of animations on the level character, the last one looped when
// _isEndedWithIdle. Only the first animation of the sequence is watched: OnComplete is raised when
// it completes, and its "sound" events play the sounds of _sounds from the front (no vibration).
// Destroying the component before the delay has passed cancels the sequence.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class MorviAnimations : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(MorviAnimations, "MorviAnimations")
public:
    static constexpr const char* kSoundEvent = "sound";

    engine::EventList<> OnComplete;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Play();

    // It plays on the current level character, found at run time: the level's view.
    const engine::SkeletonView* PlaysOn() const override { return nullptr; }
    void DeclarePlays(SkeletonPlays& plays) const override {
        for (const engine::AnimationName& a : _animationNames) plays.Animation(a.name);
    }

private:
    void PlaySequence();

    std::vector<engine::AnimationName> _animationNames;
    std::vector<engine::Ref<MorviSound>> _sounds;
    bool _isEndedWithIdle = false;
    float _delay = 0;
    float _mixDuration = 0.2f;
    engine::TweenHandle delayTween;
};
