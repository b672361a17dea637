/*
 * Plays voices through SDL2_mixer, one mixer channel for each voice, and synthesises a tone for
 * clips that have no usable sound file. Start asks ChunkFor for the clip's audio, which comes from
 * the cache, a file, the tone worker or synthesis on the spot. A long tone the worker has not
 * finished puts the voice in a waiting list, and the frame hook at the end calls Poll to start it
 * later. Two tables link voices and channels, and ChannelOf trusts a link only when both agree.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr int kSampleRate = SdlAudioBackend::kToneSampleRate;
constexpr int kInitialChannels = 32;

// The same name gives the same value on each run, which keeps a clip's synthesised sound stable.
// The multiplication wraps at 32 bits, which is well defined for unsigned values.
std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 is written as 34
// 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

// Makes mono 16-bit samples that depend only on the arguments, so the worker and the inline path
// give the same sound. The length is held between 0.02 and 600 s; 0.5 s at a rate of 1000 gives
// 500 samples.
std::vector<std::int16_t> SdlAudioBackend::Synthesize(const std::string& name, float length, float tone,
                                                      int sampleRate) {
    std::uint32_t h = Hash(name);
    double len = std::clamp(static_cast<double>(length), 0.02, 600.0);
    std::size_t n = static_cast<std::size_t>(len * sampleRate);
    std::vector<std::int16_t> out(n);
    // The name raises the pitch by 0 to 6 quarter tones, so 440 Hz ends up at about 523 Hz at
    // most.
    double base =
        (tone > 0 ? tone : 440.0) * std::pow(2.0, static_cast<double>(h % 7) / 24.0);  // name-shifted pitch
    double harmonic = 0.15 + 0.1 * static_cast<double>((h >> 3) % 4);                  // name-chosen timbre
    // Notes: short clips sound 1..3 pips, long ones a four-note figure of 0.3 s notes.
    int pips = 1 + static_cast<int>((h >> 7) % 3);
    bool figure = len > 1.5;
    // Semitones above the base note; 12 doubles the frequency.
    static const int kIntervals[4][4] = {{0, 4, 7, 12}, {0, 3, 7, 10}, {0, 5, 9, 12}, {0, 7, 4, 9}};
    const int* intervals = kIntervals[(h >> 11) % 4];
    // Three pips in a 0.6 s clip last 0.2 s each. A figure repeats its four notes: at 1.3 s the
    // note index is 4, which wraps to the first interval.
    double noteLength = figure ? 0.3 : len / pips;
    const double amplitude = 0.28 * 32767.0;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        int note = static_cast<int>(t / noteLength);
        double inNote = t - note * noteLength;
        double freq = figure ? base * std::pow(2.0, intervals[note % 4] / 12.0) : base * (1.0 + 0.06 * note);
        // Soft attack and decay inside each note, and a short fade at the clip's end.
        double env = std::min(1.0, inNote / 0.008) * std::max(0.0, 1.0 - inNote / noteLength * 0.85);
        double tail = std::min(1.0, (len - t) / 0.01);
        // The phase is accumulated instead of computed from t, so a change of frequency between
        // notes does not make the wave jump.
        phase += 2.0 * M_PI * freq / sampleRate;
        double s = std::sin(phase) + harmonic * std::sin(2.0 * phase);
        out[i] = static_cast<std::int16_t>(
            std::clamp(s / (1.0 + harmonic) * env * tail * amplitude, -32767.0, 32767.0));
    }
    return out;
}

// Puts a 44-byte header before the samples: 500 samples make 1000 data bytes and a file of 1044
// bytes.
std::vector<std::uint8_t> SdlAudioBackend::WaveFile(const std::vector<std::int16_t>& samples,
                                                    int sampleRate) {
    std::vector<std::uint8_t> out;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    Put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit and must change together with it.
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // The device comes first, so no tones are made when there is nothing to play them.
    auto b = OpenDevice();
    if (b) b->StartTones();
    return b;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenDevice() {
    std::string why;
    const MixerLibrary* mix = MixerLibrary::Get(&why);
    if (!mix) {
        Log::Warnf("audio: SDL_mixer could not be loaded ({}); sounds stay silent", why);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->_mix = mix;
    if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warnf("audio: no audio device ({}); sounds stay silent", mix->GetError());
        return nullptr;
    }
    // Set only once the subsystem has started, because the destructor shuts down just what the
    // flags say was opened.
    b->_subsystemStarted = true;
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warnf("audio: SDL_mixer could not open the device ({}); sounds stay silent", mix->GetError());
        return nullptr;  // the destructor closes the subsystem
    }
    int channels = mix->AllocateChannels(kInitialChannels);
    // One entry for each channel, 0 meaning free. A non-empty table also tells the destructor that
    // the device is open.
    b->_channelVoice.assign(static_cast<std::size_t>(channels), 0);
    return b;
}

void SdlAudioBackend::StartTones() {
    if (_tones) return;
    // The catalogue's tones, in its order, for the worker; clips with a file load on first play.
    std::vector<ToneWorker::Job> jobs;
    for (const std::string& name : Assets::SoundNames()) {
        const SoundInfo* info = Assets::Sound(name);
        std::error_code ec;
        // An entry whose sound file exists needs no tone; one whose file is missing gets a tone
        // after all.
        if (!info || (!info->filePath.empty() && std::filesystem::exists(info->filePath, ec))) continue;
        jobs.push_back({name, info->length, info->tone});
    }
    _tones = std::make_unique<ToneWorker>(std::move(jobs));
}

SdlAudioBackend::~SdlAudioBackend() {
    // The order matters: the worker goes first, channels halt before the chunks they play are
    // freed, and the device closes before its subsystem.
    _tones.reset();
    if (!_channelVoice.empty()) _mix->HaltChannel(-1);
    for (auto& [name, chunk] : _chunks)
        if (chunk) _mix->FreeChunk(chunk);
    _chunks.clear();
    if (!_channelVoice.empty()) _mix->CloseAudio();
    if (_subsystemStarted) _mix->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::PreloadCatalogue() {
    // Without a worker each clip is ready when this returns; with one, long tones still in the
    // making are only asked for.
    for (const std::string& name : Assets::SoundNames()) ChunkFor(AudioClip::Load(name));
}

// Returns the clip's audio, or null when it is either unavailable or still being made; callers use
// BeingMade to tell these apart.
Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    auto it = _chunks.find(clip.name());
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string& file = clip.filePath();
    std::error_code ec;
    if (!file.empty() && std::filesystem::exists(file, ec)) {
        chunk = _mix->LoadWAV(file.c_str());
        if (!chunk) Log::Warnf("audio: '{}' could not be loaded ({}); using a tone", file, _mix->GetError());
    }
    if (!chunk) {
        std::vector<std::uint8_t> wav;
        if (BeingMade(clip)) {
            // A short clip is made here rather than wait for the worker; a long one waits.
            const bool inline_ = clip.length() <= kInlineSeconds;
            if (!_tones->Take(clip.name(), wav, inline_)) {
                if (!inline_) {
                    _tones->Want(clip.name());
                    // Returns without a cache entry, so that Poll's next call looks for the tone
                    // again.
                    return nullptr;
                }
                wav = WaveFile(Synthesize(clip.name(), clip.length(), clip.tone(), kSampleRate), kSampleRate);
            }
        } else {
            wav = WaveFile(Synthesize(clip.name(), clip.length(), clip.tone(), kSampleRate), kSampleRate);
        }
        // The last argument lets the mixer close the stream. The chunk holds its own converted
        // audio, so wav may go out of scope afterwards.
        chunk = _mix->LoadWAV_RW(_mix->RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) Log::Warnf("audio: tone for '{}' could not be made ({})", clip.name(), _mix->GetError());
    }
    // A null result is stored as well, so a clip that failed is not loaded again on each play.
    _chunks[clip.name()] = chunk;
    return chunk;
}

bool SdlAudioBackend::BeingMade(const AudioClip& clip) const {
    if (!_tones || !_tones->Has(clip.name())) return false;
    // The worker makes the catalogue's clip; one made at run time under that name differs.
    const SoundInfo* info = Assets::Sound(clip.name());
    return info && info->length == clip.length() && info->tone == clip.tone();
}

void SdlAudioBackend::Poll() {
    if (_waiting.empty()) return;
    std::vector<WaitingVoice> waiting;
    // The list is emptied first because voices still waiting are pushed back onto it inside the
    // loop.
    waiting.swap(_waiting);
    for (WaitingVoice& w : waiting) {
        Mix_Chunk* chunk = ChunkFor(w.clip);
        if (!chunk) {
            if (BeingMade(w.clip)) _waiting.push_back(std::move(w));
            continue;
        }
        StartChunk(w.voice, chunk, w.loop, w.volume);
        // Started and then paused at once, so the voice has a channel that a later Resume can
        // find.
        if (w.paused) Pause(w.voice);
    }
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return -1;
    int ch = it->second;
    // The mixer reuses channels whose sound has ended, so the channel must still name this voice;
    // otherwise a late call would act on another voice.
    if (ch < 0 || ch >= static_cast<int>(_channelVoice.size()) || _channelVoice[ch] != voice) return -1;
    return ch;
}

void SdlAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) {
        if (BeingMade(clip)) _waiting.push_back({voice, clip, loop, volume, false});
        return;
    }
    StartChunk(voice, chunk, loop, volume);
}

void SdlAudioBackend::StartChunk(VoiceId voice, Mix_Chunk* chunk, bool loop, float volume) {
    // Channel -1 asks for a free one; a loop count of -1 repeats without end and 0 plays once.
    int ch = _mix->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: grow and try once more.
        int more = _mix->AllocateChannels(static_cast<int>(_channelVoice.size()) * 2);
        _channelVoice.resize(static_cast<std::size_t>(more), 0);
        ch = _mix->PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) return;
    }
    if (ch >= static_cast<int>(_channelVoice.size()))
        _channelVoice.resize(static_cast<std::size_t>(ch) + 1, 0);
    // The previous voice here ended by itself and was not unlinked yet.
    if (VoiceId old = _channelVoice[ch]) _voiceChannel.erase(old);
    _channelVoice[ch] = voice;
    _voiceChannel[voice] = ch;
    // A channel keeps the volume of its last voice, so it is set on each start. The 0 to 1 range
    // maps to 0 to 128: 0.5 gives 64.
    _mix->Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Stop(VoiceId voice) {
    // A voice still waiting for its tone must leave the list, or Poll would start it after it was
    // stopped.
    std::erase_if(_waiting, [&](const WaitingVoice& w) { return w.voice == voice; });
    int ch = ChannelOf(voice);
    _voiceChannel.erase(voice);
    if (ch < 0) return;
    _channelVoice[ch] = 0;
    _mix->HaltChannel(ch);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    // A waiting voice has no channel yet, so the request is noted in its entry and applied when
    // Poll starts it.
    for (WaitingVoice& w : _waiting)
        if (w.voice == voice) w.paused = true;
    int ch = ChannelOf(voice);
    if (ch >= 0) _mix->Pause(ch);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    for (WaitingVoice& w : _waiting)
        if (w.voice == voice) w.paused = false;
    int ch = ChannelOf(voice);
    if (ch >= 0) _mix->Resume(ch);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Poll starts the voice with the level stored last.
    for (WaitingVoice& w : _waiting)
        if (w.voice == voice) w.volume = volume;
    int ch = ChannelOf(voice);
    if (ch >= 0)
        _mix->Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

namespace {
// Voices waiting for their clip begin in the first frame after it is made.
FrameHookRegistrar pollTones(Phase::Dispatcher, 0, "audio: tones made on the worker", [] {
    // The installed back end may be the silent one, in which case the cast gives null and nothing
    // is polled.
    if (auto* sdl = dynamic_cast<SdlAudioBackend*>(&Audio::Backend())) sdl->Poll();
});
}  // namespace

}  // namespace engine
