#pragma once
// SdlAudioBackend: AudioSource voices on SDL2_mixer channels, for the window. A clip plays its
// sound file when the catalogue names one that loads; otherwise a tone is synthesised once per
// clip from its length and catalogue tone, with a pattern derived from its name so that every
// key sounds different (short clips: one to three pips; long clips: a slow four-note figure).
//
//   if (auto sdl = SdlAudioBackend::Open()) Audio::SetBackend(std::move(sdl));
//
// Open fails (null, with a warning) when there is no audio device or SDL2_mixer cannot be loaded
// (it is opened then, engine/audio/MixerLibrary.h); the null back end then stays.
//
// Open makes no sound itself: a worker (ToneWorker) synthesises the catalogue's tones in the
// background, a clip asked for first jumps its queue, and a short clip played before the worker
// reached it is made on the spot. A voice started while its clip is still being made begins
// when it is ready (Poll, every frame), unless it was stopped meanwhile.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/ToneWorker.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class SdlAudioBackend final : public AudioBackend {
public:
    // The rate synthesised tones are made at.
    static constexpr int kToneSampleRate = 22050;
    // A synthesised clip up to this long is made on the spot when first played before the
    // worker made it (about 2 ms of work).
    static constexpr float kInlineSeconds = 0.5f;

    // Opens the device and sets the worker making the catalogue's tones.
    static std::unique_ptr<SdlAudioBackend> Open();
    // The two halves of Open. OpenDevice touches only SDL (the window runs it on a thread, so
    // a device that is slow to open or to fail keeps no frame waiting); StartTones reads the
    // catalogue and runs on the main thread.
    static std::unique_ptr<SdlAudioBackend> OpenDevice();
    void StartTones();
    // Makes the sounds of every catalogue clip not made yet, now (tools).
    void PreloadCatalogue();
    // Turns tones the worker finished into sounds and starts the voices that waited for them.
    void Poll();
    ~SdlAudioBackend() override;

    const char* Name() const override { return "sdl2_mixer"; }
    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // The synthesised sound of a clip as 16-bit mono samples (exposed for tests and tools).
    static std::vector<std::int16_t> Synthesize(const std::string& name, float length, float tone,
                                                int sampleRate);
    // A complete RIFF/WAVE file holding 16-bit mono samples.
    static std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples, int sampleRate);

private:
    SdlAudioBackend() = default;
    // The clip's sound; null while the worker is still making it (or when it cannot be made).
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool BeingMade(const AudioClip& clip) const;
    void StartChunk(VoiceId voice, Mix_Chunk* chunk, bool loop, float volume);
    int ChannelOf(VoiceId voice) const;

    struct WaitingVoice {
        VoiceId voice;
        AudioClip clip;
        bool loop;
        float volume;
        bool paused;
    };
    std::unique_ptr<ToneWorker> _tones;
    std::vector<WaitingVoice> _waiting;  // started before their clip was made

    std::unordered_map<std::string, Mix_Chunk*> _chunks;  // by clip name
    std::vector<VoiceId> _channelVoice;                   // which voice owns each channel
    std::unordered_map<VoiceId, int> _voiceChannel;
    bool _subsystemStarted = false;
    const MixerLibrary* _mix = nullptr;  // set by OpenDevice
};

}  // namespace engine
