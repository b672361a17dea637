#pragma once
// AudioManager: the game-wide player of music and short sounds, by AudioType. It survives scene
// loads (its object is kept when it takes its single-instance role).
//
// One music source (set in the scene) and a pool of sound sources made from a template
// ("audioPrefab"), handed out per sound and reclaimed once they have stopped, so overlapping
// sounds do not cut each other off. The clip table is an AudioAsset ("audioAsset" names its file
// in assets/config/).
//
// Gates:
//  - nothing plays before OnInit (which runs once: when the object starts, or earlier from the
//    boot or the game flow);
//  - PlaySound follows the saved sound switch of the user record; PlayOnceShot follows isSoundOn,
//    the manager's copy of it (taken in OnInit, changed by SetSound); PlayOnceShot(clip) has no
//    switch gate;
//  - music follows the saved music switch through the music source's mute (PlayMusic, SetMusic);
//    PauseMusic / UnPauseMusic set the music volume to 0 / 1 and leave it playing: muting and
//    pausing are independent.
// A type without a clip: sounds stay silent without a log line; PlayMusic stops the music and logs
// "Miss AudioType :{0}". Errors inside the sound operations are caught and logged as
// "[Exception]{0}".
//
// The current sound source (soundSource) is the pooled source that started the latest sound, or a
// source added to the manager's own object for one-shots when none exists yet; StopSound,
// PauseSound, UnPauseSound, MuteSound, UnMuteSound and the one-shots act on it only, and do
// nothing when there is none.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/audio/AudioAsset.h"
#include "game/shell/audio/AudioSourcePool.h"
#include "game/shell/audio/AudioType.h"

class AudioManager : public MonoSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager, "AudioManager")
public:
    engine::TemplateName audioPrefab;                  // template of a pooled sound source
    std::unique_ptr<AudioSourcePool> audioSourcePool;  // made by OnInit
    std::shared_ptr<AudioAsset> audioAsset;            // the clip table (loaded by name in OnInit)
    engine::Ref<engine::AudioSource> soundSource;      // the current sound source
    engine::Ref<engine::AudioSource> musicSource;      // set in the scene
    bool isMusicOn = true;  // copy of the music switch, set by SetMusic; nothing reads it
    bool isSoundOn = true;  // copy of the sound switch: taken in OnInit, follows SetSound
    bool isInit = false;

    void Fields(engine::FieldVisitor& v) override;

    // Marks the manager's object to survive scene loads.
    void Initiate() override;
    void Start() override { OnInit(); }
    // The app in the background (a full-screen ad, another app): the music holds its place and
    // goes on from there when the app is back, as a phone pauses the app's sound.
    void OnApplicationPause(bool paused) override;

    // Once only: pool from audioPrefab, isSoundOn from the saved record, the clip table's lookup.
    void OnInit();

    // Plays the type's clip once on a pooled source.
    void PlaySound(::AudioType type);
    void PlaySound(const engine::AudioClip& clip);
    // The type's clip as a one-shot on the current sound source (gated by isSoundOn).
    void PlayOnceShot(::AudioType type);
    // A one-shot of the clip under PlayOnceShot's gate; the current sound source, or null when it
    // played nothing.
    engine::AudioSource* PlayClipOnceShot(const engine::AudioClip& clip);
    // A one-shot of the clip on the current sound source once initialised, without the switch gate.
    void PlayOnceShot(const engine::AudioClip& clip);

    void StopSound();
    void PauseSound();
    void UnPauseSound();
    void MuteSound();
    void UnMuteSound();

    void PlayMusic(::AudioType audioType, float volume, bool isLoop);
    // Music volume 0; it keeps running silently.
    void PauseMusic();
    // Music volume 1.
    void UnPauseMusic();
    void SetMusic(bool isOn);
    void SetSound(bool isOn);

    // The table's clip, or a null clip.
    engine::AudioClip GetClip(::AudioType audioType) const;
    // A pooled source (null before OnInit).
    engine::AudioSource* GetSource();

private:
    static bool SavedSoundOn();
    static bool SavedMusicOn();
    engine::AudioSource* MakePooledSource();
    engine::AudioSource* EnsureSoundSource();

    std::string _audioAssetName;  // the file of the clip table, from the scene
    bool _prefabFaultLogged = false;
    bool _musicHeldByPause = false;
};
