#pragma once
// SdlAudioBackend: AudioSource voices on SDL2_mixer channels, for the window. A clip plays its
// sound file when the catalogue names one that loads; otherwise a tone is synthesised once per
// clip from its length and catalogue tone, with a pattern derived from its name so that every
// key sounds different (short clips: one to three pips; long clips: a slow four-note figure).
//
//   if (auto sdl = SdlAudioBackend::Open()) Audio::SetBackend(std::move(sdl));
//
// Open fails (null, with a warning) when there is no audio device; the null back end then stays.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the device and makes every catalogue clip's sound (files loaded, tones synthesised).
    static std::unique_ptr<SdlAudioBackend> Open();
    // Makes the sounds of every catalogue clip not made yet (Open does it once).
    void PreloadCatalogue();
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
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<std::string, Mix_Chunk*> _chunks;  // by clip name
    std::vector<VoiceId> _channelVoice;                   // which voice owns each channel
    std::unordered_map<VoiceId, int> _voiceChannel;
    bool _subsystemStarted = false;
};

}  // namespace engine
