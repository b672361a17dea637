/*
 * Plays a level's clips on a single audio source, gated by the user record's sound switch. Awake
 * secures the source; OnEnable and OnDisable bracket the subscription through which a switch to
 * off stops it. Both Play overloads test the switch, then the clip, then the source, so a refused
 * request leaves the current sound untouched. PlayDelay goes through Play when it fires.
 */
#include "game/shell/audio/SoundController.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/GameManager.h"

ENGINE_REGISTER_COMPONENT(MorviTransform::SoundController)

namespace MorviTransform {

namespace {
// Looked up afresh on each call; null when there is no data manager or it has no such record.
DataUser* User() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}
}  // namespace

void SoundController::Fields(engine::FieldVisitor& v) {
    v.Field("_sounds", _sounds);
    v.Method("Stop", &SoundController::Stop);
}

void SoundController::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    // A controller whose object carries no source gets one, so a level without it still sounds.
    if (!_audioSource) _audioSource = GetNode().AddComponent<engine::AudioSource>();
}

void SoundController::OnEnable() {
    if (DataUser* user = User()) {
        user->SoundSettingChanged.Add(this, &SoundController::OnSoundSettingsChanged);
        _subscribed = user;
    }
}

void SoundController::OnDisable() {
    // Removes the listener from the record it was added to, not from whatever User() returns now,
    // which could differ or be null by this time.
    if (DataUser* user = _subscribed.Get())
        user->SoundSettingChanged.Remove(this, &SoundController::OnSoundSettingsChanged);
    _subscribed.Reset();
}

// Without a user record the switch reads as on, the state of a new record.
bool SoundController::SoundOn() {
    DataUser* user = User();
    return !user || user->HasSound();
}

void SoundController::Play(const std::string& key, bool isLoop) {
    if (!SoundOn()) return;
    engine::AudioClip clip = GetClip(key);
    if (!clip) return;
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // Set on every play, so looping left by an earlier sound does not carry over to a one-time
    // clip.
    source->SetLoop(isLoop);
    source->SetClip(clip);
    source->Play();
}

void SoundController::Play(const engine::AudioClip& audioClip, bool isLoop) {
    if (!SoundOn() || !audioClip) return;
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->SetLoop(isLoop);
    source->SetClip(audioClip);
    source->Play();
}

engine::TweenHandle SoundController::PlayDelay(const std::string& key, float delay) {
    // The delayed call holds a Ref and tests it on firing, so a controller gone by then is
    // skipped. The sound switch is also read then, not when the delay starts.
    engine::Ref<SoundController> self(this);
    return engine::Tween::DelayedCall(
               delay,
               [self, key] {
                   if (SoundController* c = self.Get()) c->Play(key, false);
               },
               true)
        .SetId(GameManager::GAMEPLAY);
}

void SoundController::Stop() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->SetLoop(false);
    source->Stop();
}

void SoundController::StopSound(const std::string& key) {
    engine::AudioSource* source = _audioSource.Get();
    // A stopped source keeps its clip, so the clip is cleared here only if it was still playing.
    if (!source || !source->isPlaying()) return;
    engine::AudioClip clip = GetClip(key);
    if (clip && source->clip() == clip) {
        source->Stop();
        source->SetClip(engine::AudioClip());
    }
}

bool SoundController::IsSoundPlaying(const engine::AudioClip& audioClip) const {
    engine::AudioSource* source = _audioSource.Get();
    // A null clip is never reported as playing, even when the source's own clip is null.
    return source && audioClip && source->clip() == audioClip && source->isPlaying();
}

bool SoundController::IsPlaying() const {
    engine::AudioSource* source = _audioSource.Get();
    return source && source->isPlaying();
}

engine::AudioClip SoundController::GetClip(const std::string& key) const {
    for (const AudioDefine& d : _sounds) {
        if (d.Key != key) continue;
        // The key exists but has no clip: null is returned without the error logged for an unknown
        // key. The search ends here, so a later entry with the same key is not tried.
        if (d.Clip.empty()) return engine::AudioClip();
        return engine::AudioClip::Load(d.Clip.name);
    }
    engine::Log::Error("Sound with key " + key + " not found");
    return engine::AudioClip();
}

void SoundController::OnSoundSettingsChanged(bool isSoundOn) {
    if (!isSoundOn) Stop();
}

}  // namespace MorviTransform
