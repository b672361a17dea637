#pragma once
// The audio output behind every AudioSource, and the recorder of every call.
//
// AudioSource keeps the state machine (what plays, paused, when a clip ends) itself; a back end
// only makes the sound. Two back ends: NullAudioBackend (the default, headless: silent) and
// SdlAudioBackend (SDL2_mixer, chosen by the window app with Audio::SetBackend). Whichever is
// in use, AudioRecorder keeps every call a source received, for tests and scripted runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Object.h"

namespace engine {

// One sounding clip (a source's clip, or one of its one-shots).
using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts a voice from the clip's beginning.
    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // 0..1 (mute is volume 0 here).
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// Headless output: nothing sounds, nothing is kept.
class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    void Start(VoiceId, const AudioClip&, bool, float) override {}
    void Stop(VoiceId) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
};

class Audio {
public:
    // The back end in use (the null one until the app sets another).
    static AudioBackend& Backend();
    // Installs a back end (null: back to the null one). Sources already sounding keep their state
    // and continue silently until their next call.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static VoiceId NewVoice();
};

enum class AudioCallKind { Play, PlayOneShot, Stop, Pause, UnPause, Volume, Mute };

const char* ToString(AudioCallKind kind);

struct AudioCall {
    AudioCallKind kind;
    ObjectId source = 0;
    std::string sourcePath;
    std::string clip;       // the clip concerned ("" when none)
    float value = 0;        // Volume: the new volume; Mute: 1 muted / 0; PlayOneShot: the volume scale
    bool implicit = false;  // Stop caused by the source's node hiding or the source being disabled
    int frame = 0;
    double time = 0;        // real time
    double scaledTime = 0;  // game time
};

class AudioRecorder {
public:
    static const std::vector<AudioCall>& Calls();
    static std::vector<AudioCall> Calls(AudioCallKind kind);
    static void Clear();
    static void Record(AudioCall call);
};

}  // namespace engine
