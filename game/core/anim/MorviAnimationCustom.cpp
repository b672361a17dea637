/*
 * Starts the configured animation and turns two of its named events into a sound and a vibration
 * each. Play hangs both the completion callback and the event handler on the track entry that this
 * one start returned, so they belong to that playback and a further Play sets up its own.
 */
#include "game/core/anim/MorviAnimationCustom.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/AnimationHelper.h"
#include "game/shell/audio/VibrationManager.h"

ENGINE_REGISTER_COMPONENT(MorviAnimationCustom)

void MorviAnimationCustom::Fields(engine::FieldVisitor& v) {
    v.Field("_character", _character);
    v.Field("_animationName", _animationName);
    v.Field("_isPlayKeySound1", _isPlayKeySound1, true);
    v.Field("_isPlayKeySound2", _isPlayKeySound2, true);
    v.Field("_keySound1", _keySound1, std::string("sound"));
    v.Field("_keySound2", _keySound2, std::string("sound2"));
    v.Field("_soundKey1", _soundKey1);
    v.Field("_soundKey2", _soundKey2);
    v.Field("_loop", _loop);
    v.Field("OnComplete", OnComplete);
    v.Method("Play", &MorviAnimationCustom::Play);
    v.Method("SetAnimationName", &MorviAnimationCustom::SetAnimationName);
}

void MorviAnimationCustom::Play() {
    engine::TrackEntry entry = Parvik::AnimationHelper::SetAnimation(
        _character.Get(), _animationName.name, _loop, [this] { OnComplete.Invoke(); }, this);
    if (!entry) return;
    entry->Event.Add([this](engine::TrackEntry, const engine::EventData& e) { OnAnimationEvent(e.name); },
                     this);
}

void MorviAnimationCustom::OnAnimationEvent(const std::string& name) {
    // The flag mutes the whole reaction, vibration included, while an unset sound still vibrates.
    // The second test is no else branch, because one event name may match both keys.
    if (name == _keySound1 && _isPlayKeySound1) {
        if (_soundKey1) _soundKey1->Play();
        VibrationManager::Instance()->Vibrate(kSoundVibration);
    }
    if (name == _keySound2 && _isPlayKeySound2) {
        if (_soundKey2) _soundKey2->Play();
        VibrationManager::Instance()->Vibrate(kSoundVibration);
    }
}
