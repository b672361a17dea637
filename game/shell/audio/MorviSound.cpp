/*
 * Plays one configured clip through a sound controller found among the parents when the component
 * wakes. Play fires the optional vibration first, then picks the controller calls by play mode;
 * DelayPlay reaches the same Play after a wait, so the vibration is delayed too.
 */
#include "game/shell/audio/MorviSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

ENGINE_REGISTER_COMPONENT(MorviSound)

void MorviSound::Fields(engine::FieldVisitor& v) {
    v.Field("_sound", _sound);
    v.Field("_soundType", _soundType);
    v.Field("_vibrate", _vibrate);
    v.Method("Play", &MorviSound::Play);
    v.Method("Stop", &MorviSound::Stop);
    v.Method("DelayPlay", &MorviSound::DelayPlay);
}

void MorviSound::Awake() {
    _soundController = GetComponentInParent<MorviTransform::SoundController>();
}

void MorviSound::Play() {
    // Comes before the controller test, so a missing controller silences the clip but not the
    // vibration.
    if (_vibrate)
        if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    MorviTransform::SoundController* controller = _soundController.Get();
    if (!controller) {
        engine::Log::Error("MorviSound: no sound controller above " + Path());
        return;
    }
    const engine::AudioClip clip =
        _sound.empty() ? engine::AudioClip() : engine::AudioClip::Load(_sound.name);
    switch (_soundType) {
        case ::SoundType::DontRewind:
            // Stop runs even if Play then refuses: with an empty _sound or the sound switch off,
            // the old sound ends and nothing replaces it.
            controller->Stop();
            controller->Play(clip, false);
            break;
        case ::SoundType::Rewind:
            // Only this same clip is left running; a different one is replaced by Play.
            if (controller->IsSoundPlaying(clip)) return;
            controller->Play(clip, false);
            break;
        case ::SoundType::Loop:
            controller->Play(clip, true);
            break;
        default:
            break;
    }
}

void MorviSound::Stop() {
    if (MorviTransform::SoundController* controller = _soundController.Get()) controller->Stop();
}

void MorviSound::DelayPlay(float delay) {
    engine::StartTask(this, DelayPlayRoutine(delay));
}

engine::Task MorviSound::DelayPlayRoutine(float delay) {
    co_await FrameWaitHelpers::Wait(this, delay);
    Play();
}
