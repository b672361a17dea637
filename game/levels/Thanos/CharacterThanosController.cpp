/*
 * Plays the level's closing scene on the companion character. The end of the maze starts one crane
 * animation, chosen by the answer Step4MaskEye left in IsClickAds, and names the final loop that
 * follows it. Sound events come back through OnEvent, which replays the claw sound from a delayed
 * task.
 */
#include "game/levels/Thanos/CharacterThanosController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Thanos/Step4MaskEye.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Thanos {

ENGINE_REGISTER_COMPONENT(CharacterThanosController)

using Spine = SpineHelper::SpineHelper;

void CharacterThanosController::Fields(engine::FieldVisitor& v) {
    CharacterController::Fields(v);
    v.Field("_clawSound", _clawSound);
    v.Field("_click01", _click01);
}

void CharacterThanosController::OnDoneMaze() {
    CharacterController::OnDoneMaze();
    // The base handling runs on every report, but only the first one gets past this guard, so a
    // repeated report restarts neither the crane nor the claw sound.
    if (!StartCraneOnce()) return;
    if (_clawSound) _clawSound->Play();
    const bool bonus = Step4MaskEye::IsClickAds;
    PlayCraneThenFinal(bonus ? "crane2" : "crane", bonus ? "final2" : "final", kFinishDelay);
}

void CharacterThanosController::OnEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "sound") return;
    if (_click01) _click01->Play();
    Companion::Vibrate(kSoundVibration);
    engine::StartTask(this, ClawAgain());
}

engine::Task CharacterThanosController::ClawAgain() {
    co_await FrameWaitHelpers::Wait(this, kClawAgainDelay);
    if (_clawSound) _clawSound->Play();
}

void CharacterThanosController::SetPositionY() {
    if (!_character) return;
    engine::RectTransform& rt = _character->Transform();
    // A tween still running on this transform could overwrite the position and scale set below on
    // its next frame.
    engine::Tween::Kill(&rt);
    rt.SetAnchoredPosition(kThanosFinishPosition);
    rt.SetLocalScale({kThanosFinishScale, kThanosFinishScale, kThanosFinishScale});
}

void CharacterThanosController::ShowFinishScreen(float duration) {
    CharacterController::ShowFinishScreen(duration);
}

}  // namespace MorviTransform::Thanos
