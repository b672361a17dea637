/*
 * Turns time spent over the target into hair opacity. FixedUpdate chooses between an idle and a
 * pouring state from the overlap alone, and re-applies that state on each step instead of tracking
 * changes. Progress is kept in the hair image's alpha, with no separate counter; when it reaches
 * 1, Complete puts the bowl away and tells the listeners.
 */
#include "game/levels/Mix1/Bowl.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/UiTweens.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Bowl)

void Bowl::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_water", _water);
    v.Field("_bowlImage", _bowlImage);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_targetZone", _targetZone);
    v.Field("_monsterHair", _monsterHair);
    v.Field("_soundController", _soundController);
    v.Field("_tutorial", _tutorial);
}

void Bowl::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
}

void Bowl::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void Bowl::FixedUpdate() {
    if (!ItemHelper::IsOverlapping(_hitPoint.Get(), _targetZone.Get(), true)) {
        if (_soundController) _soundController->Stop();
        if (_water) _water->SetActive(false);
        if (_bowlImage) _bowlImage->SetLocalRotationZ(0);
        return;
    }
    // Without the IsPlaying check the loop would be restarted on each physics step.
    if (_soundController && !_soundController->IsPlaying()) _soundController->Play("Pour", true);
    if (_water) _water->SetActive(true);
    if (_bowlImage) _bowlImage->SetLocalRotationZ(kPourAngle);
    if (!_monsterHair) return;
    // With a step of 0.02 s the alpha grows by 0.25 * 0.02 = 0.005, so from 0 it takes about 200
    // steps over the zone.
    const float alpha = _monsterHair->alpha() + engine::Time::deltaTime() * kFadeRate;
    _monsterHair->SetAlpha(alpha);
    if (alpha >= 1) Complete();
}

void Bowl::Complete() {
    Disappear();
    if (_soundController) _soundController->Stop();
    if (_water) _water->SetActive(false);
    if (_monsterHair) {
        // The callback runs after the fade and captures its own reference instead of this; it
        // checks that reference because the image may be gone by then.
        engine::Ref<engine::Image> hair = _monsterHair;
        engine::Tween::Fade(_monsterHair.Get(), 1, kHairFadeDuration).OnComplete([hair] {
            if (hair) hair->GetNode().SetActive(false);
        });
    }
    if (_bowlImage) _bowlImage->SetLocalRotationZ(0);
    Completed.Raise();
}

}  // namespace MorviTransform::Mix1
