/*
 * Builds clip handles, either from a catalogue entry or from values given by the caller. Both ways
 * fill a shared, immutable Info, so copies of a handle are cheap and a handle without Info is the
 * null clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {

AudioClip AudioClip::Load(const std::string& name) {
    const SoundInfo* s = name.empty() ? nullptr : Assets::Sound(name);
    if (!s) {
        Log::Errorf("AudioClip: sound '{}' is not in the sound catalogue", name);
        return {};
    }
    AudioClip c;
    // An entry without a name of its own takes the name it was looked up by, since clips compare
    // by name.
    c._info = std::make_shared<Info>(Info{s->name.empty() ? name : s->name, s->length, s->tone, s->filePath});
    return c;
}

bool AudioClip::Exists(const std::string& name) {
    return !name.empty() && Assets::Sound(name) != nullptr;
}

AudioClip AudioClip::Make(std::string name, float length, float tone) {
    AudioClip c;
    c._info = std::make_shared<Info>(
        Info{std::move(name), length > 0 ? length : 0.0f, tone > 0 ? tone : 440.0f, ""});
    return c;
}

const std::string& AudioClip::name() const {
    // Gives a null clip a string that outlives the call, as the result is a reference.
    static const std::string none;
    return _info ? _info->name : none;
}

const std::string& AudioClip::filePath() const {
    static const std::string none;
    return _info ? _info->filePath : none;
}

}  // namespace engine
