#pragma once
// MorviTransform::AudioDefine: one entry of a level sound controller's clip table.

#include <string>

#include "engine/core/Fields.h"

namespace MorviTransform {

struct AudioDefine {
    std::string Key;
    engine::SoundName Clip;

    void Fields(engine::FieldVisitor& v) {
        v.RequiredField("Key", Key);  // clips are played by key
        v.Field("Clip", Clip);
    }
};

}  // namespace MorviTransform
