/*
 * Runs two masks with an offer between them. Both go through PlayMask, which plays an animation,
 * moves a tray out and then calls the member function it was given: OnMaskRightDone opens the
 * offer, OnMaskLeftDone completes the step. A refusal completes it without the second mask. The
 * answer stays in the static IsClickAds for later readers, while the instance flags keep the
 * stages in order and let each run once.
 */
#include "game/levels/Thanos/Step4MaskEye.h"

#include "engine/base/StaticReset.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"

ENGINE_REGISTER_COMPONENT(Step4MaskEye)

bool Step4MaskEye::IsClickAds = false;
// A new step instance does not clear a static, so its reset is registered with the engine here.
static engine::StaticResetRegistrar resetStep4MaskEye([] { Step4MaskEye::IsClickAds = false; });

using Spine = SpineHelper::SpineHelper;

void Step4MaskEye::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterThanos", _characterThanos);
    v.Field("_stepAds", _stepAds);
    v.Field("_tray", _tray);
    v.Field("_trayAds", _trayAds);
    v.Field("_soundMask", _soundMask);
    v.Method("OnInteracMaskRight", &Step4MaskEye::OnInteracMaskRight);
    v.Method("OnInteracMaskLeft", &Step4MaskEye::OnInteracMaskLeft);
}

void Step4MaskEye::Start() {
    if (!_stepAds || _listening) return;
    _listening = true;
    _stepAds->OnAdsClick.AddListener(this, &Step4MaskEye::OnClickAds);
    _stepAds->OnCloseClick.AddListener(this, &Step4MaskEye::OnCloseAds);
}

void Step4MaskEye::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"mask", "idle4", "mask2", "idle5"}).Events({"sound", "sound1"});
}

void Step4MaskEye::PlayMask(const char* animation, engine::Ref<engine::RectTransform> tray,
                            void (Step4MaskEye::*then)()) {
    engine::TrackEntry entry = Spine::SetAnimation(_characterThanos.Get(), animation, false);
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name != "sound" && name != "sound1") return;
            if (_soundMask) _soundMask->Play();
            Companion::Vibrate(kVibration);
        },
        this);
    Spine::OnComplete(
        entry,
        [this, tray, then] {
            // The follow-up runs in both cases, at once without a tray or after the tray has left,
            // so a missing tray does not stall the step. PlayMask has returned by then, which is
            // why tray and then are captured by value.
            if (!tray) {
                (this->*then)();
                return;
            }
            engine::Tween::LocalMoveX(tray, kTrayOutX, kTrayOutDuration)
                .SetEase(engine::Ease::InBack)
                .OnComplete([this, then] { (this->*then)(); });
        },
        this);
}

void Step4MaskEye::OnInteracMaskRight() {
    if (_isMaskRight) return;
    _isMaskRight = true;
    PlayMask("mask", _tray, &Step4MaskEye::OnMaskRightDone);
}

void Step4MaskEye::OnMaskRightDone() {
    Spine::SetAnimation(_characterThanos.Get(), "idle4", true);
    if (_tray) _tray->GetNode().SetActive(false);
    // Set before ShowItem, because both answer handlers ignore calls while this is false, even one
    // raised during ShowItem itself.
    _isOffering = true;
    if (_stepAds) _stepAds->ShowItem();
}

void Step4MaskEye::OnClickAds() {
    // Both handlers share _answered, so the first answer stands: after an acceptance, a later
    // close neither clears IsClickAds nor completes the step before the second mask.
    if (!_isOffering || _answered) return;
    _answered = true;
    IsClickAds = true;
    if (_trayAds) _trayAds->GetNode().SetActive(true);
}

void Step4MaskEye::OnCloseAds() {
    if (!_isOffering || _answered) return;
    _answered = true;
    IsClickAds = false;
    CompleteStep();
}

void Step4MaskEye::OnInteracMaskLeft() {
    // IsClickAds alone is not enough, since it may still be true from an earlier play. _answered
    // belongs to this instance, so together they mean that this offer was accepted.
    if (!IsClickAds || !_answered || _isMaskLeft) return;
    _isMaskLeft = true;
    PlayMask("mask2", _trayAds, &Step4MaskEye::OnMaskLeftDone);
}

void Step4MaskEye::OnMaskLeftDone() {
    Spine::SetAnimation(_characterThanos.Get(), "idle5", true);
    CompleteStep();
    if (_groupStep) _groupStep->SetActive(false);
}
