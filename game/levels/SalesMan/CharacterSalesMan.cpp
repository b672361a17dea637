/*
 * Plays the companion's ending after the maze: OnDoneMaze picks the crane and final animations and
 * hands them to the base class's chain. OnEvent adds a click and a vibration to each "sound" event
 * on the way, and SetPositionY sets the pose for the finish.
 */
#include "game/levels/SalesMan/CharacterSalesMan.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/SalesMan/Step5Bandage.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(CharacterSalesMan)

using Spine = SpineHelper::SpineHelper;

void CharacterSalesMan::Fields(engine::FieldVisitor& v) {
    CharacterController::Fields(v);
    v.Field("_click05", _click05);
    v.Field("_clawSound", _clawSound);
}

void CharacterSalesMan::Start() {
    CharacterController::Start();
}

void CharacterSalesMan::OnCompleteLevel() {
    CharacterController::OnCompleteLevel();
}

void CharacterSalesMan::OnDoneMaze() {
    CharacterController::OnDoneMaze();
    // The crane and its final run once, however often the maze reports.
    if (!StartCraneOnce()) return;
    if (_clawSound) _clawSound->Play();
    // Read at the moment the maze is done, so the bandage step must have stored its answer by
    // then; a later change does not alter the chosen pair.
    const bool bonus = Step5Bandage::IsClickAds;
    PlayCraneThenFinal(bonus ? "crane2" : "crane", bonus ? "final2" : "final", kFinishDelay);
}

void CharacterSalesMan::OnEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "sound") return;
    if (_click05) _click05->Play();
    Companion::Vibrate(kSoundVibration);
}

void CharacterSalesMan::SetPositionY() {
    if (!_character) return;
    engine::RectTransform& rt = _character->Transform();
    // A tween still moving the character would overwrite the finish position set below.
    engine::Tween::Kill(&rt);
    rt.SetAnchoredPosition(kSalesFinishPosition);
    rt.SetLocalScale({kSalesFinishScale, kSalesFinishScale, kSalesFinishScale});
}
