#pragma once
// AudioAsset: the clip table of the audio manager, an asset made as data.
//
// File assets/config/<name>.json (the audio manager's "audioAsset" field names it):
//
//   { "type": "AudioAsset",
//     "audioDataSet": [ { "audioType": "BG_MUSIC", "audioClip": "music/bg" },
//                       { "audioType": "Click", "audioClip": "sfx/click" }, ... ] }
//
// InitDic builds the lookup: entries in order, the first entry of a type wins. An entry whose
// clip is not in the sound catalogue is logged and left out; so is a malformed entry (the rest of
// the table still loads). A file that does not parse gives no asset (logged), and the manager
// then plays nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "game/shell/audio/AudioType.h"

class AudioAsset {
public:
    struct AudioData {
        ::AudioType audioType = ::AudioType::BG_MUSIC;
        engine::SoundName audioClip;

        AudioData() = default;
        AudioData(::AudioType type, engine::SoundName clip) : audioType(type), audioClip(std::move(clip)) {}

        void Fields(engine::FieldVisitor& v) {
            v.Field("audioType", audioType);
            v.Field("audioClip", audioClip);
        }
    };

    std::vector<AudioData> audioDataSet;                // the clip table
    std::map<::AudioType, engine::AudioClip> dicClips;  // built by InitDic

    void Fields(engine::FieldVisitor& v) { v.Field("audioDataSet", audioDataSet); }

    // Adds every entry of audioDataSet to dicClips unless its type is already there.
    void InitDic();
    // The clip of a type; a null clip when the type has none.
    engine::AudioClip GetClip(::AudioType type) const;

    // The asset in assets/config/<name>.json (shared for the run; null with an error log when the
    // file is missing or malformed).
    static std::shared_ptr<AudioAsset> Load(const std::string& name);
    // Builds an asset from JSON text; `source` names the text in log lines. Null when the text is
    // not a JSON object.
    static std::shared_ptr<AudioAsset> Parse(const std::string& text, const std::string& source);
    static void ClearCache();
};
