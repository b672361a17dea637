#pragma once
// MorviTransform::Brown::PlaySoundFinal: the Brown level's ending sound. OnPlaySoundFinal pauses
// the music (it keeps running silently) and plays _finalSound.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Brown {

class PlaySoundFinal : public engine::Component {
    ENGINE_COMPONENT(PlaySoundFinal, "MorviTransform.Brown.PlaySoundFinal")
public:
    void Fields(engine::FieldVisitor& v) override;

    void OnPlaySoundFinal();

private:
    engine::Ref<MorviSound> _finalSound;
};

}  // namespace MorviTransform::Brown
