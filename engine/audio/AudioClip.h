#pragma once
// AudioClip: a sound of the catalogue (assets/sounds.json) by name, with its length in seconds.
// A small value handle; two clips are the same clip when they have the same name, which is what
// "is this clip playing" asks. A null clip has no name.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;

    // The catalogue's clip; an unknown name logs an error and gives a null clip.
    static AudioClip Load(const std::string& name);
    // Whether the catalogue has the name (no log).
    static bool Exists(const std::string& name);
    // A clip that is not in the catalogue (tools and tests): synthesised at that length and tone.
    static AudioClip Make(std::string name, float length, float tone = 440.0f);

    explicit operator bool() const { return _info != nullptr; }
    bool IsNull() const { return _info == nullptr; }
    const std::string& name() const;
    float length() const { return _info ? _info->length : 0.0f; }
    // Frequency of the synthesised tone, and the sound file to play instead ("" = synthesised).
    float tone() const { return _info ? _info->tone : 0.0f; }
    const std::string& filePath() const;

    bool operator==(const AudioClip& o) const { return name() == o.name() && IsNull() == o.IsNull(); }

private:
    struct Info {
        std::string name;
        float length = 0;
        float tone = 440;
        std::string filePath;
    };
    std::shared_ptr<const Info> _info;
};

}  // namespace engine
