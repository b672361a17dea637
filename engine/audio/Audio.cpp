/*
 * Keeps the process-wide audio state: the installed back end, the counter for voice ids and the
 * list of recorded calls. All of it sits in one function-local static that the static methods
 * reach through S(). A reset empties the list but leaves the back end and the counter alone.
 */
#include "engine/audio/Audio.h"

#include "engine/base/StaticReset.h"

namespace engine {

namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    // Starts at 1 because 0 means "no voice" in the back end's channel table.
    VoiceId nextVoice = 1;
    std::vector<AudioCall> calls;
};
AudioState& S() {
    // Built on first use, so static initialisers elsewhere may call in whatever order they run.
    static AudioState s;
    return s;
}
// The back end is the app's choice and survives resets; the record does not.
StaticResetRegistrar resetRecorder([] { S().calls.clear(); });
}  // namespace

AudioBackend& Audio::Backend() {
    return *S().backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null is replaced here, so Backend() can dereference the pointer without a check.
    S().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

VoiceId Audio::NewVoice() {
    return S().nextVoice++;
}

const char* ToString(AudioCallKind kind) {
    switch (kind) {
        case AudioCallKind::Play:
            return "Play";
        case AudioCallKind::PlayOneShot:
            return "PlayOneShot";
        case AudioCallKind::Stop:
            return "Stop";
        case AudioCallKind::Pause:
            return "Pause";
        case AudioCallKind::UnPause:
            return "UnPause";
        case AudioCallKind::Volume:
            return "Volume";
        case AudioCallKind::Mute:
            return "Mute";
    }
    return "?";
}

// Refers to the live list: a later Record or Clear changes it and can invalidate iterators into
// it.
const std::vector<AudioCall>& AudioRecorder::Calls() {
    return S().calls;
}

std::vector<AudioCall> AudioRecorder::Calls(AudioCallKind kind) {
    std::vector<AudioCall> out;
    for (const auto& c : S().calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

void AudioRecorder::Clear() {
    S().calls.clear();
}

void AudioRecorder::Record(AudioCall call) {
    S().calls.push_back(std::move(call));
}

}  // namespace engine
