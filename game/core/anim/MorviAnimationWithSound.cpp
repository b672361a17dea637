/*
 * Adds a queue of sounds to the base animation: Play starts it through PlayOnCharacter and listens
 * on the returned entry, and PlayNextSound consumes the queue.
 */
#include "game/core/anim/MorviAnimationWithSound.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MorviAnimationWithSound)

void MorviAnimationWithSound::Fields(engine::FieldVisitor& v) {
    MorviAnimation::Fields(v);
    v.Field("_sounds", _sounds);
}

bool MorviAnimationWithSound::PlayNextSound() {
    if (_sounds.empty()) return false;
    engine::Ref<MorviSound> sound = _sounds.front();
    _sounds.erase(_sounds.begin());
    // An unset reference uses up its turn: with an unset first entry, the first event is silent.
    if (sound) sound->Play();
    return true;
}

void MorviAnimationWithSound::Play() {
    engine::TrackEntry entry = PlayOnCharacter([this] { OnComplete.Invoke(); });
    if (!entry) return;
    entry->Event.Add(
        [this](engine::TrackEntry, const engine::EventData& e) {
            if (e.name == kSoundEvent) PlayNextSound();
        },
        this);
}
