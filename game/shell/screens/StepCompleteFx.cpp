/*
 * Blinks a picture with particles and sound, then hides itself through a delayed call kept in
 * _hideTween. OnShow and OnHide both kill that call, so at most one is pending.
 */
#include "game/shell/screens/StepCompleteFx.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"

ENGINE_REGISTER_COMPONENT(StepCompleteFx)

void StepCompleteFx::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_successImg", _successImg);
    v.Field("_fx", _fx);
}

void StepCompleteFx::OnShow() {
    ScreenBase::OnShow();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Step_Done);
    if (engine::Image* img = _successImg.Get()) {
        engine::Tween::Kill(img);
        img->SetAlpha(1);
        // Loops without end, so OnHide has to kill it.
        engine::Tween::Fade(img, 0, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::UIParticleSystem* fx = _fx.Get()) {
        fx->Refresh();
        fx->Play();
    }
    _hideTween.Kill();
    engine::Ref<StepCompleteFx> self(this);
    _hideTween = engine::Tween::DelayedCall(
                     2.0f,
                     [self] {
                         if (StepCompleteFx* s = self.Get()) s->OnHide();
                     },
                     true)
                     .SetId(GameManager::GAMEPLAY);
}

void StepCompleteFx::OnHide() {
    ScreenBase::OnHide();
    // A hide from outside must drop the pending call too. After a hide at 1 s and a new show at
    // 1.5 s, the old call would otherwise close the overlay at 2 s, after half a second.
    _hideTween.Kill();
    _hideTween.Reset();
    engine::Tween::Kill(_successImg);
}
