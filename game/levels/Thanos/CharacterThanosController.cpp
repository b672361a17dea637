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
    if (_isCraneStarted) return;
    _isCraneStarted = true;
    if (_clawSound) _clawSound->Play();
    const bool bonus = Step4MaskEye::IsClickAds;
    engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), bonus ? "crane2" : "crane", false);
    if (!entry) return;
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            engine::EventData e;
            e.name = name;
            OnEvent(engine::TrackEntry(), e);
        },
        this);
    Spine::OnComplete(
        entry,
        [this, bonus] {
            ShowFinishScreen(kFinishDelay);
            if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
            if (_finalSound) _finalSound->Play();
            Spine::SetAnimation(_character.Get(), bonus ? "final2" : "final", true);
        },
        this);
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
    engine::Tween::Kill(&rt);
    rt.SetAnchoredPosition(kThanosFinishPosition);
    rt.SetLocalScale({kThanosFinishScale, kThanosFinishScale, kThanosFinishScale});
}

void CharacterThanosController::ShowFinishScreen(float duration) {
    CharacterController::ShowFinishScreen(duration);
}

}  // namespace MorviTransform::Thanos
