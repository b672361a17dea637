#pragma once
// MorviAnimationWithSound: a MorviAnimation whose "sound" events each play the next MorviSound of
// _sounds (taken from the front and not refilled, so a second Play has only the sounds left).
// Events of other names, and "sound" events once the list is empty, do nothing. OnComplete is
// raised as soon as the animation completes.

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/shell/audio/MorviSound.h"

class MorviAnimationWithSound : public MorviAnimation {
    ENGINE_COMPONENT(MorviAnimationWithSound, "MorviAnimationWithSound")
public:
    static constexpr const char* kSoundEvent = "sound";

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;

    std::size_t SoundsLeft() const { return _sounds.size(); }

protected:
    // Plays and drops the first sound; false when the list was empty.
    bool PlayNextSound();

    std::vector<engine::Ref<MorviSound>> _sounds;
};
