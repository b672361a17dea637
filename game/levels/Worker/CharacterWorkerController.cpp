/*
 * Plays the level's ending once the maze is done: a crane animation with click sounds, then the
 * finish screen, final sound and looping final pose. OnDoneMaze sets up two callbacks on the
 * crane's track, one for its events and one for its end, and OnCraneComplete closes the sequence.
 */
#include "game/levels/Worker/CharacterWorkerController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/levels/Worker/Step4Hammer.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Worker {

ENGINE_REGISTER_COMPONENT(CharacterWorkerController)

using Spine = SpineHelper::SpineHelper;

void CharacterWorkerController::Fields(engine::FieldVisitor& v) {
    CharacterController::Fields(v);
    v.Field("_clawSound", _clawSound);
    v.Field("_click01", _click01);
}

void CharacterWorkerController::OnDoneMaze() {
    CharacterController::OnDoneMaze();
    // The base handler runs on every call, but the flag lets the crane start only once.
    if (_isCraning) return;
    _isCraning = true;
    if (_clawSound) _clawSound->Play();
    // Read once and carried through the callbacks, so the crane and the final pose match even if
    // the flag changes meanwhile: true gives "crane2" then "final2".
    const bool bonus = Step4Hammer::IsClickAds;
    engine::TrackEntry crane = Spine::SetAnimation(_character.Get(), bonus ? "crane2" : "crane", false);
    if (_character && crane) {
        const engine::EventToken token = _character->AnimationState().Event.Add(
            [this, crane](engine::TrackEntry entry, const engine::EventData& e) {
                // The listener hears events from every track entry of the skeleton, so the others
                // are filtered out here.
                if (entry == crane) OnEvent(entry, e);
            },
            this);
        Spine::OnComplete(
            crane,
            [this, bonus, token] {
                // Removed by token when the crane ends, so later animations do not reach this
                // listener.
                if (_character) _character->AnimationState().Event.Remove(token);
                OnCraneComplete(bonus);
            },
            this);
        return;
    }
    // Reached when there is no character or no track entry; no completion would arrive, so the
    // ending runs at once.
    OnCraneComplete(bonus);
}

void CharacterWorkerController::OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e) {
    CharacterController::OnEvent(trackEntry, e);
    if (e.name == "sound" && _click01) _click01->Play();
}

void CharacterWorkerController::OnCraneComplete(bool bonus) {
    ShowFinishScreen(kFinishDelay);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_finalSound) _finalSound->Play();
    Spine::SetAnimation(_character.Get(), bonus ? "final2" : "final", true);
}

void CharacterWorkerController::SetPositionY() {
    CharacterController::SetPositionY();
}

void CharacterWorkerController::ShowFinishScreen(float duration) {
    CharacterController::ShowFinishScreen(duration);
}

}  // namespace MorviTransform::Worker
