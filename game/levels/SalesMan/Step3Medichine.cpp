/*
 * Runs the bullet and povidone part of the level as a chain of outside calls. OnDoneCheckHold is
 * called once for each bullet and tells the two apart by _isPlayBulletBottom; the second call
 * brings in the bottle and the cotton tweezers. Picking and dropping the bottle only animate it,
 * while OnInteracPovidine starts PourRoutine, whose end lets the cotton tweezers be dragged.
 */
#include "game/levels/SalesMan/Step3Medichine.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/steps/SkeletonPlays.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step3Medichine)

void Step3Medichine::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterSalesMan", _characterSalesMan);
    v.Field("_povidineAnimation", _povidineAnimation);
    v.Field("_tweezers1", _tweezers1);
    v.Field("_tweezers2", _tweezers2);
    v.Field("_tweezers3", _tweezers3);
    v.Field("_povidine", _povidine);
    v.Field("_cottonPovidine", _cottonPovidine);
    v.Field("_bulletOut", _bulletOut);
    v.Field("_dropBullet", _dropBullet);
    v.Field("OnShowTweezers2", OnShowTweezers2);
    v.Field("OnShowTweezers3", OnShowTweezers3);
    v.Method("OnDoneCheckHold", &Step3Medichine::OnDoneCheckHold);
    v.Method("OnPickPovidine", &Step3Medichine::OnPickPovidine);
    v.Method("OnDropPovidine", &Step3Medichine::OnDropPovidine);
    v.Method("OnInteracPovidine", &Step3Medichine::OnInteracPovidine);
}

void Step3Medichine::Start() {
    MorviStepCustom::Start();
    // Both tweezers get the same handler and it is not told which one called, so the order of the
    // calls alone decides which bullet is played.
    if (_tweezers1) _tweezers1->OnDoneCheckHold = [this] { OnDoneCheckHold(); };
    if (_tweezers2) _tweezers2->OnDoneCheckHold = [this] { OnDoneCheckHold(); };
    if (_povidine) _povidine->SetLocalScale({0, 0, 0});
}

void Step3Medichine::OnSoundEvent(const std::string& name) {
    if (name == "sound") {
        if (_bulletOut) _bulletOut->Play();
        Companion::Vibrate(kVibration);
    } else if (name == "sound2") {
        if (_dropBullet) _dropBullet->Play();
        Companion::Vibrate(kVibration);
    }
}

void Step3Medichine::OnDoneCheckHold() {
    const auto onEvent = Companion::ChainOptions{[this](const std::string& name) { OnSoundEvent(name); }};
    // The flag is set before the chain starts, so the next call already counts as the second
    // bullet even if "bullet" is still playing.
    if (!_isPlayBulletBottom) {
        _isPlayBulletBottom = true;
        Companion::PlayChain(_characterSalesMan.Get(), {"bullet"}, "idle4", nullptr, this, onEvent);
        // The chain has no end callback, so the second tweezers show at once, alongside the
        // "bullet" animation.
        if (_tweezers2) _tweezers2->GetNode().SetActive(true);
        OnShowTweezers2.Invoke();
        return;
    }
    Companion::PlayChain(_characterSalesMan.Get(), {"bullet2"}, "idle5", nullptr, this, onEvent);
    if (_povidine) _povidine->GetNode().SetActive(true);
    if (_tweezers3) _tweezers3->GetNode().SetActive(true);
    OnShowTweezers3.Invoke();
}

void Step3Medichine::OnPickPovidine() {
    if (!_povidine) return;
    _tweenRotation.Kill();
    _tweenScale.Kill();
    // The factor applies to the scale of the moment: a bottle resting at 1.3 grows to 1.391. At
    // scale 0 the product stays 0, so the bottle must have been scaled up before a pick can show
    // it.
    _tweenScale = engine::Tween::Scale(_povidine, _povidine->localScale().x * kPickScale, kPickScaleDuration);
    _tweenRotation = engine::Tween::LocalRotateZ(_povidine, kPickAngle, kPickTurnDuration);
}

void Step3Medichine::OnDropPovidine() {
    if (!_povidine) return;
    _tweenRotation.Kill();
    _tweenScale.Kill();
    // The drop goes to a fixed scale, not back by a factor, so repeated picks do not make the
    // bottle grow step by step.
    _tweenScale = engine::Tween::Scale(_povidine, kDropScale, kDropDuration);
    _tweenRotation = engine::Tween::LocalRotateZ(_povidine, 0, kDropDuration);
}

void Step3Medichine::OnInteracPovidine() {
    // Set before the routine starts, so repeated calls during the pour or after it do nothing.
    if (_isPoured) return;
    _isPoured = true;
    engine::StartTask(this, PourRoutine());
}

engine::Task Step3Medichine::PourRoutine() {
    if (_povidineAnimation) _povidineAnimation->SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kPourDuration);
    if (_povidineAnimation) _povidineAnimation->SetActive(false);
    if (!_cottonPovidine) {
        // With no cotton image there is no fade whose end could release the tweezers, so they are
        // released here; otherwise the step could not go on.
        if (_tweezers3) _tweezers3->SetCanDrag();
        co_return;
    }
    engine::Ref<engine::Image> cotton = _cottonPovidine;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> tweezers = _tweezers3;
    // Alpha runs from its present value to 1 and the other channels are kept. The tweezers are
    // released only in the completion callback, so the cotton cannot be carried off half faded.
    engine::Tween::Float(cotton->color().a, 1.0f, kCottonFade,
                         [cotton](float a) {
                             if (!cotton) return;
                             engine::Color c = cotton->color();
                             c.a = a;
                             cotton->SetColor(c);
                         })
        .SetTarget(this)
        .OnComplete([tweezers] {
            if (tweezers) tweezers->SetCanDrag();
        });
}

void Step3Medichine::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"bullet", "idle4", "bullet2", "idle5"}).Events({"sound", "sound2"});
}
