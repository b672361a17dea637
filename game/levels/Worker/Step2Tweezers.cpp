/*
 * Links the tweezers tool to the step's life: the end of the zoom starts the tool, and the tool's
 * OnDoneStep comes back here to complete the step. The pulls themselves run inside the tool. Start
 * and OnDestroy add and remove the listener as a pair, tracked by _listening.
 */
#include "game/levels/Worker/Step2Tweezers.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

ENGINE_REGISTER_COMPONENT(Step2Tweezers)

void Step2Tweezers::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_character", _character);
    v.Field("_tweezers", _tweezers);
    v.Field("_blood", _blood);
}

void Step2Tweezers::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays
        .Animations({"needle1", "idle3", "needle2", "needle3", "needle4", "needle5", "needle6", "idle4",
                     "idle5", "idle6", "idle7", "idle8"})
        .Events({"sound", "sound2"});
}

void Step2Tweezers::Start() {
    if (_tweezers && !_listening) {
        _listening = true;
        _tweezers->OnDoneStep.AddListener(this, &Step2Tweezers::OnDoneStep2);
    }
}

void Step2Tweezers::OnDestroy() {
    if (_tweezers && _listening) _tweezers->OnDoneStep.RemoveListener(this, &Step2Tweezers::OnDoneStep2);
    _listening = false;
    MorviStepCustom::OnDestroy();
}

void Step2Tweezers::ZoomInCharacter() {
    if (_characterContainer) {
        // A scale still running on the container is stopped first, so two tweens never drive it at
        // once.
        engine::Tween::Kill(_characterContainer.Get());
        engine::Tween::Scale(_characterContainer, kZoomInScale, kZoomDuration);
    }
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    // The rise is relative: a character at y = -100 ends at 250, and a second call would add
    // another 350.
    engine::Tween::AnchorPosY(rt, kZoomInRise, kZoomDuration).SetRelative(true).OnComplete([this] {
        if (_tweezers) _tweezers->MovePliers();
    });
}

void Step2Tweezers::OnDoneStep2() {
    // A repeated OnDoneStep must not restart the idle or complete the step twice.
    if (IsStepCompleted()) return;
    if (_groupStep) _groupStep->SetActive(false);
    if (_blood) _blood->SetActive(true);
    SpineHelper::SpineHelper::SetAnimation(_character.Get(), "idle8", true);
    CompleteStep();
}
