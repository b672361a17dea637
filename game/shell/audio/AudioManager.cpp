/*
 * Plays music through one assigned source and short sounds through pooled or shared sources, with
 * clips looked up by type in an audio asset. OnInit builds the pool, reads the saved sound switch
 * and loads the table; the play calls do nothing before it. PlaySound takes a source from the pool
 * and remembers it in soundSource, which the one-shot calls reuse and the stop, pause and mute
 * calls act on, so those reach just the latest source.
 */
#include "game/shell/audio/AudioManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "game/framework/ui/FrameWorkUtility.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"

ENGINE_REGISTER_COMPONENT(AudioManager)

void AudioManager::Fields(engine::FieldVisitor& v) {
    v.Field("audioPrefab", audioPrefab);
    v.Field("audioAsset", _audioAssetName);
    v.Field("musicSource", musicSource);
}

void AudioManager::Initiate() {
    engine::World::Get().DontDestroyOnLoad(NodePtr());
}

namespace {
DataUser* SavedUser() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}
}  // namespace

// Without a user record (a scene fault, logged by the data manager) the switches read as on,
// the state of a new record.
bool AudioManager::SavedSoundOn() {
    DataUser* user = SavedUser();
    return !user || user->HasSound();
}

bool AudioManager::SavedMusicOn() {
    DataUser* user = SavedUser();
    return !user || user->HasMusic();
}

void AudioManager::OnInit() {
    if (isInit) return;
    isInit = true;
    // The factory holds a Ref instead of the bare pointer, so a request made after the manager is
    // destroyed can be answered with null.
    engine::Ref<AudioManager> self(this);
    audioSourcePool = std::make_unique<AudioSourcePool>([self]() -> engine::AudioSource* {
        AudioManager* m = self.Get();
        return m ? m->MakePooledSource() : nullptr;
    });
    isSoundOn = SavedSoundOn();
    // An asset that is already set is kept, and the name is used just when there is none. Load may
    // return null, after which GetClip gives null clips.
    if (!audioAsset && !_audioAssetName.empty()) audioAsset = AudioAsset::Load(_audioAssetName);
    if (audioAsset) audioAsset->InitDic();
}

// A new pooled source from the template, as a child of the manager's object. Without a usable
// template (a data fault, logged once) a bare source stands in so the game keeps its sounds.
engine::AudioSource* AudioManager::MakePooledSource() {
    engine::Node* node = nullptr;
    // After the first fault the template is not tried again, and later sources are made plain
    // directly.
    if (!audioPrefab.empty() && !_prefabFaultLogged)
        node = engine::Templates::Instantiate(audioPrefab.name, NodePtr());
    engine::AudioSource* source = node ? node->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        if (!_prefabFaultLogged) {
            engine::Log::Error("AudioManager: audioPrefab \"" + audioPrefab.name +
                               "\" gives no audio source; plain sources are used");
            _prefabFaultLogged = true;
        }
        if (node) engine::Destroy(node);
        node = GetNode().CreateChild("AudioSource");
        source = node->AddComponent<engine::AudioSource>();
    }
    return source;
}

void AudioManager::PlaySound(::AudioType type) {
    if (!isInit) return;
    try {
        PlaySound(GetClip(type));
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void AudioManager::PlaySound(const engine::AudioClip& clip) {
    // The saved record is read on each call here, whereas PlayOnceShot by type relies on the
    // isSoundOn copy.
    if (!isInit || !SavedSoundOn() || !clip) return;
    try {
        engine::AudioSource* source = GetSource();
        if (!source) return;
        soundSource = source;
        if (source->GetNode().Parent() != NodePtr()) source->GetNode().SetParent(NodePtr());
        source->SetClip(clip);
        source->SetLoop(false);
        source->Play();
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

engine::AudioSource* AudioManager::EnsureSoundSource() {
    // soundSource is empty until PlaySound or an earlier one-shot has set it. A source is then
    // added to the manager's own node and kept for later calls.
    if (!soundSource) soundSource = GetNode().AddComponent<engine::AudioSource>();
    return soundSource.Get();
}

void AudioManager::PlayOnceShot(::AudioType type) {
    if (!isInit || !isSoundOn) return;
    try {
        engine::AudioSource* source = EnsureSoundSource();
        engine::AudioClip clip = GetClip(type);
        if (clip && source) source->PlayOneShot(clip);
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

// Null tells the caller that nothing was started: before OnInit, with sound off, without a clip,
// or after a standard exception.
engine::AudioSource* AudioManager::PlayClipOnceShot(const engine::AudioClip& clip) {
    if (!isInit || !isSoundOn) return nullptr;
    try {
        engine::AudioSource* source = EnsureSoundSource();
        if (!clip || !source) return nullptr;
        source->PlayOneShot(clip);
        return source;
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
    return nullptr;
}

void AudioManager::PlayOnceShot(const engine::AudioClip& clip) {
    if (!isInit) return;
    try {
        engine::AudioSource* source = EnsureSoundSource();
        if (clip && source) source->PlayOneShot(clip);
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}

void AudioManager::StopSound() {
    if (engine::AudioSource* s = soundSource.Get()) s->Stop();
}

void AudioManager::PauseSound() {
    if (engine::AudioSource* s = soundSource.Get()) s->Pause();
}

void AudioManager::UnPauseSound() {
    if (engine::AudioSource* s = soundSource.Get()) s->UnPause();
}

void AudioManager::MuteSound() {
    if (engine::AudioSource* s = soundSource.Get()) s->SetMute(true);
}

void AudioManager::UnMuteSound() {
    if (engine::AudioSource* s = soundSource.Get()) s->SetMute(false);
}

void AudioManager::PlayMusic(::AudioType audioType, float volume, bool isLoop) {
    if (!isInit) return;
    engine::AudioSource* music = musicSource.Get();
    if (!music) {
        engine::Log::Error("AudioManager: no music source");
        return;
    }
    engine::AudioClip clip = GetClip(audioType);
    if (clip) {
        music->SetVolume(volume);
        music->SetLoop(isLoop);
        music->SetClip(clip);
        // Music starts even when switched off, just muted, so SetMusic(true) can make it audible
        // later without restarting the track.
        if (!SavedMusicOn()) music->SetMute(true);
        music->Play();
    } else {
        // A type without a clip ends the current music instead of leaving the previous track
        // running.
        music->Stop();
        engine::Log::Error(fmt::format("Miss AudioType :{0}", ToString(audioType)));
    }
}

void AudioManager::OnApplicationPause(bool paused) {
    engine::AudioSource* music = musicSource.Get();
    if (!music) return;
    if (paused) {
        // Music that is not playing gets no mark, so returning to the app does not resume a track
        // stopped or paused beforehand. A repeated pause leaves the mark of the first one in
        // place.
        if (!music->isPlaying()) return;
        music->Pause();
        _musicHeldByPause = true;
    } else if (_musicHeldByPause) {
        _musicHeldByPause = false;
        music->UnPause();
    }
}

void AudioManager::PauseMusic() {
    // Lowers the volume without pausing, so the track keeps advancing in silence.
    if (engine::AudioSource* music = musicSource.Get()) music->SetVolume(0);
}

void AudioManager::UnPauseMusic() {
    // Full volume, whatever PlayMusic was given: music started at 0.4 comes back at 1.
    if (engine::AudioSource* music = musicSource.Get()) music->SetVolume(1);
}

void AudioManager::SetMusic(bool isOn) {
    isMusicOn = isOn;
    if (engine::AudioSource* music = musicSource.Get()) music->SetMute(!isOn);
}

void AudioManager::SetSound(bool isOn) {
    isSoundOn = isOn;
    if (isOn)
        UnMuteSound();
    else
        MuteSound();
}

engine::AudioClip AudioManager::GetClip(::AudioType audioType) const {
    // Without an asset the null clip makes PlaySound do nothing and PlayMusic stop the music.
    return audioAsset ? audioAsset->GetClip(audioType) : engine::AudioClip();
}

engine::AudioSource* AudioManager::GetSource() {
    return audioSourcePool ? audioSourcePool->GetSource() : nullptr;
}
