/*
 * Fits the sequenced-hits base to this character: the constructor sets the name prefix and slide
 * time, and the overrides supply the pull names, event reactions and follow-up. OnPullComplete
 * keeps the sequence going by advancing the base's counter, then either preparing the next target
 * or raising OnDoneStep.
 */
#include "game/levels/Worker/Tweezers.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"

namespace MorviTransform::Worker {

ENGINE_REGISTER_COMPONENT(Tweezers)

using Spine = SpineHelper::SpineHelper;

Tweezers::Tweezers() {
    _animationPrefix = "needle";
    _moveDuration = kWorkerMoveDuration;
}

// This list replaces the base's, since SequencedHits::Fields is not called; a base member is bound
// here only if it is listed.
void Tweezers::Fields(engine::FieldVisitor& v) {
    // The Worker tool names the shape's fields its own way.
    v.Field("OnDoneStep", OnDoneStep);
    v.Field("_character", _characterBlack);
    v.Field("_rectTransformInterac", _rectTransformInterac);
    v.Field("_listInteractableRect", _listInteractableRect);
    v.Field("_listCircleTutorial", _listCircleTutorial);
    v.Field("_soundNeedle", _soundNeedle);
    v.Field("_click05", _click05);
    v.Field("_drag", _soundDrag);
    v.Field("_movePosition", _movePosition);
    v.Field("_initPosition", _initPosition);
    v.Method("MovePliers", &SequencedHits::MovePliers);
}

void Tweezers::DeclarePlays(SkeletonPlays& plays) const {
    // The names are built with the same offsets as at play time, so the two must change together:
    // i = 0 declares "needle2" and "idle4".
    for (int i = 0; i < TargetCount(); ++i)
        plays.Animation(PullAnimation(i)).Animation(_idlePrefix + std::to_string(i + kIdleOffset));
    plays.Animations({"needle1", "idle3"}).Events({"sound", "sound2"});
}

void Tweezers::Awake() {
    SequencedHits::Awake();
    if (_draggable) _draggable->OnClickItem.AddListener(this, &Tweezers::OnClickItem);
}

void Tweezers::OnClickItem() {
    // Later pick-ups must not replay the opening, which would replace the idle reached by the
    // needles already pulled.
    if (_isMoveTray) return;
    _isMoveTray = true;
    Companion::PlayChain(_characterBlack.Get(), {"needle1"}, "idle3", nullptr, this);
}

std::string Tweezers::PullAnimation(int index) const {
    return _animationPrefix + std::to_string(index + kPullOffset);
}

void Tweezers::OnPullEvent(const std::string& name) {
    if (name == "sound") {
        if (_soundNeedle) _soundNeedle->Play();
        Companion::Vibrate(kVibration);
    } else if (name == "sound2") {
        if (_click05) _click05->Play();
        Companion::Vibrate(kVibration);
    }
}

void Tweezers::OnPullComplete() {
    if (_draggable) _draggable->SetCanDrag();
    // The old count picks the idle and the new one the next target: after the first pull, 0 gives
    // "idle4" and the hint for target 1; after the fifth, 4 gives "idle8" and the count of 5 ends
    // the sequence.
    const int old = _countTentacles++;
    Spine::SetAnimation(_characterBlack.Get(), _idlePrefix + std::to_string(old + kIdleOffset), true);
    if (_countTentacles < TargetCount()) {
        ShowHint(_countTentacles, true);
        MovePliers();
    } else {
        _isPlayAnimation = false;
        OnDoneStep.Invoke();
    }
}

}  // namespace MorviTransform::Worker
