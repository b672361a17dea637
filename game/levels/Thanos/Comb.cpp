/*
 * Combs the strands one at a time, with _countTentacles as both the number done and the index of
 * the next. A hit hides the comb and starts the hair animation; its completion raises the count,
 * sets the matching idle and either brings the comb back through MoveComb or raises OnDoneStep.
 * _isPlayAnimation blocks a second pull until MoveComb clears it, so it stays set after the last
 * strand.
 */
#include "game/levels/Thanos/Comb.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/Thanos/Step4MaskEye.h"

namespace MorviTransform::Thanos {

ENGINE_REGISTER_COMPONENT(Comb)

using Spine = SpineHelper::SpineHelper;

void Comb::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneStep", OnDoneStep);
    v.Field("_character", _characterBlack);
    v.Field("_rectTransformInterac", _rectTransformInterac);
    v.Field("_listInteractableRect", _listInteractableRect);
    v.Field("_listTutorial", _listTutorial);
    v.Field("_movePosition", _movePosition);
    v.Field("_initPosition", _initPosition);
    v.Field("_soundComb", _soundComb);
    v.Field("_sparkleSound", _sparkleSound);
    v.Method("MoveComb", &Comb::MoveComb);
}

void Comb::DeclarePlays(SkeletonPlays& plays) const {
    // With three targets n runs from 1 to 3, which gives hair1 to hair3, idle6 to idle8 and idle9
    // to idle11. The n - 1 matches the old count that OnPullComplete adds to the same bases.
    for (int n = 1; n <= TargetCount(); ++n)
        plays.Animation("hair" + std::to_string(n))
            .Animation("idle" + std::to_string(n - 1 + kIdleWithOffer))
            .Animation("idle" + std::to_string(n - 1 + kIdleWithoutOffer));
    if (TargetCount() > 0) plays.Events({"sound"});
}

void Comb::Start() {
    SequencedHits::Start();
    if (_started) return;
    _started = true;
    MoveComb();
}

void Comb::OnHit(int index) {
    if (_draggable) _draggable->SetDontDrag();
    GetNode().SetActive(false);
    // The position is reset while the comb is hidden, so the next MoveComb slides it in from its
    // start place and not from the hair.
    if (_initPosition) Transform().SetAnchoredPosition(_initPosition->anchoredPosition());
    ShowHand(index, false);
    PlayHair(index);
}

void Comb::PlayHair(int index) {
    if (_isPlayAnimation) return;
    _isPlayAnimation = true;
    // Stored per pull, so the idle chosen in OnPullComplete fits this pull even if the static flag
    // changes while the hair animates.
    _pullWithOffer = Step4MaskEye::IsClickAds;
    if (_soundComb) _soundComb->Play();
    engine::TrackEntry entry =
        Spine::SetAnimation(_characterBlack.Get(), "hair" + std::to_string(index + 1), false);
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_sparkleSound) _sparkleSound->Play();
            Companion::Vibrate(kCombVibration);
        },
        this);
    Spine::OnComplete(
        entry, [this] { OnPullComplete(); }, this);
}

void Comb::OnPullComplete() {
    if (_draggable) _draggable->SetCanDrag();
    // The old count is the index of the strand just combed. For the second strand old is 1, the
    // count becomes 2, and the idle is idle7 with the offer or idle10 without it.
    const int old = _countTentacles++;
    const int idle = old + (_pullWithOffer ? kIdleWithOffer : kIdleWithoutOffer);
    Spine::SetAnimation(_characterBlack.Get(), "idle" + std::to_string(idle), true);
    if (_countTentacles < TargetCount())
        MoveComb();
    else
        OnDoneStep.Invoke();
}

void Comb::MoveComb() {
    _isPlayAnimation = false;
    _moveTween.Kill();
    GetNode().SetActive(true);
    // Without a _movePosition the comb is still shown and can pull again, but no slide starts, so
    // no hand appears from here.
    if (!_movePosition) return;
    _moveTween = engine::Tween::AnchorPos(_rectTransformObj.Get(), _movePosition->anchoredPosition(),
                                          kCombMoveDuration)
                     .SetEase(engine::Ease::OutSine)
                     .OnComplete([this] {
                         if (_countTentacles < TargetCount()) ShowHand(_countTentacles, true);
                     });
}

void Comb::ShowHand(int index, bool show) {
    // An index past the list or an empty entry is ignored, so there may be fewer hands than
    // strands.
    if (index < 0 || index >= static_cast<int>(_listTutorial.size()) || !_listTutorial[index]) return;
    if (show)
        _listTutorial[index]->Show();
    else
        _listTutorial[index]->Hide();
}

}  // namespace MorviTransform::Thanos
