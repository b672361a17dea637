#pragma once
// AudioSource ("AudioSource"): plays a clip, and one-shots over it (ENGINE-SEMANTICS §13).
//
//   Play()         restarts the clip from its beginning, replacing what the clip voice played;
//                  one-shots go on. Play while paused restarts too.
//   PlayOneShot(c) overlaps on the same source; Play does not stop it.
//   Stop()         stops the clip and every one-shot.
//   Pause/UnPause  freeze and resume every voice's position.
//   isPlaying      a voice sounds and is not paused; a non-looped voice ends after its clip's
//                  length, counted on real time by default (time scale 0 does not pause sounds)
//                  or on game time when useScaledTime is set. A pool sees a finished source as
//                  free from that frame.
//   mute           silences without touching volume (and volume 0 keeps a clip playing).
//   Hiding the node or disabling the source stops it; Play or PlayOneShot on such a source is a
//   bad call (logged, nothing happens).
//
// Template fields: clip (sound name), loop, volume (0..1), mute, playOnAwake (default off; when on
// the clip plays at every enable), useScaledTime.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, "AudioSource")
public:
    const AudioClip& clip() const { return _clip; }
    void SetClip(AudioClip clip);
    // By catalogue name (unknown: logged, the clip becomes null).
    void SetClip(const std::string& soundName);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    bool useScaledTime() const { return _useScaledTime; }
    void SetUseScaledTime(bool on) { _useScaledTime = on; }

    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Whether the clip voice plays that clip (sounding, paused or not).
    bool IsPlayingClip(const AudioClip& clip) const;
    bool isPaused() const;
    // Position of the clip voice in seconds (inside the loop for a looped clip; 0 when none).
    float time() const;
    // Number of one-shots still sounding.
    int OneShotCount() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    struct Voice {
        VoiceId id = 0;
        AudioClip clip;
        bool loop = false;
        float volumeScale = 1;
        double start = 0;    // clock reading at the (virtual) start
        double elapsed = 0;  // frozen position while paused
        bool paused = false;
    };
    double Clock() const;
    double Elapsed(const Voice& v) const;
    bool Sounding(const Voice& v) const;
    float Effective(const Voice& v) const { return _mute ? 0.0f : _volume * v.volumeScale; }
    bool CheckLive(const char* what) const;
    void ResolveClip();
    void Prune();
    void StopAll(bool implicit);
    void Record(AudioCallKind kind, const std::string& clip, float value = 0, bool implicit = false) const;

    SoundName _clipName;
    AudioClip _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    bool _playOnAwake = false;
    bool _useScaledTime = false;

    bool _hasMain = false;
    Voice _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
