/*
 * Swaps the music for a closing sound when called by its registered name. The two parts are
 * independent: without an audio manager the final sound still plays.
 */
#include "game/levels/Brown/PlaySoundFinal.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Brown {

ENGINE_REGISTER_COMPONENT(PlaySoundFinal)

void PlaySoundFinal::Fields(engine::FieldVisitor& v) {
    v.Field("_finalSound", _finalSound);
    v.Method("OnPlaySoundFinal", &PlaySoundFinal::OnPlaySoundFinal);
}

void PlaySoundFinal::OnPlaySoundFinal() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_finalSound) _finalSound->Play();
}

}  // namespace MorviTransform::Brown
