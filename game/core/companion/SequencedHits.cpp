/*
 * Walks one counter through an ordered list of targets. A drag that touches the current target
 * hides the tool and starts a pull animation; the end of that animation advances _countTentacles,
 * brings the tool back and either points at the next target or reports the end. _isPlayAnimation
 * keeps pulls from overlapping. Derived tools can alter single stages through the virtual methods,
 * but the counter has to advance once per pull for the list and the animation names to stay
 * aligned.
 */
#include "game/core/companion/SequencedHits.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(SequencedHits)

using Spine = SpineHelper::SpineHelper;

void SequencedHits::Fields(engine::FieldVisitor& v) {
    v.Field("OnInteract", OnInteract);
    v.Field("OnDoneStep", OnDoneStep);
    v.Field("_characterBlack", _characterBlack);
    v.Field("_rectTransformInterac", _rectTransformInterac);
    v.Field("_listInteractableRect", _listInteractableRect);
    v.Field("_listCircleTutorial", _listCircleTutorial);
    v.Field("_soundDrag", _soundDrag);
    v.Field("_soundEndDrag", _soundEndDrag);
    v.Field("_movePosition", _movePosition);
    v.Field("_initPosition", _initPosition);
    v.Method("MovePliers", &SequencedHits::MovePliers);
}

void SequencedHits::DeclarePlays(SkeletonPlays& plays) const {
    // With two targets this declares plier1, idle2, plier2 and idle3. PullAnimation is virtual, so
    // names from an override are declared as well.
    for (int n = 1; n <= TargetCount(); ++n)
        plays.Animation(PullAnimation(n - 1)).Animation(_idlePrefix + std::to_string(n + 1));
    if (TargetCount() > 0) plays.Events({"sound"});
}

void SequencedHits::Awake() {
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    _rectTransformObj = &Transform();
    if (_draggable && _initPosition) _draggable->SetInitPosition(_initPosition->anchoredPosition());
}

void SequencedHits::Start() {
    if (_draggable) _draggable->OnDragging.Add(this, &SequencedHits::OnDragging);
}

void SequencedHits::OnDragging(engine::Vector2) {
    // After the last pull the item is draggable again while the count equals the list's size; this
    // test keeps the index below within the list.
    if (_countTentacles >= TargetCount()) return;
    if (!ItemHelper::IsOverlapping(_rectTransformInterac.Get(), _listInteractableRect[_countTentacles].Get(),
                                   true))
        return;
    OnHit(_countTentacles);
}

void SequencedHits::OnHit(int index) {
    // The count stays the same until the pull ends, so a further drag report would hit the same
    // target again. Dragging is therefore blocked until OnPullComplete.
    if (_draggable) _draggable->SetDontDrag();
    GetNode().SetActive(false);
    // Done while the tool is hidden, so the jump isn't seen and the later slide in MovePliers
    // starts from here.
    if (_initPosition) Transform().SetAnchoredPosition(_initPosition->anchoredPosition());
    if (_soundDrag) _soundDrag->Play();
    PlayPull(index);
    ShowHint(index, false);
    OnInteract.Invoke();
}

void SequencedHits::PlayPull(int index) {
    // A call during a running pull attaches no second completion handler, so the count can't
    // advance twice for one animation.
    if (_isPlayAnimation) return;
    _isPlayAnimation = true;
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlack.Get(), PullAnimation(index), false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnPullEvent(name); }, this);
    Spine::OnComplete(
        entry, [this] { OnPullComplete(); }, this);
}

void SequencedHits::OnPullEvent(const std::string& name) {
    if (name != Spine::kSoundEvent) return;
    if (_soundEndDrag) _soundEndDrag->Play();
    Companion::Vibrate(kVibration);
}

void SequencedHits::OnPullComplete() {
    if (_draggable) _draggable->SetCanDrag();
    // Called before the count goes up, yet its end callback reads the count only when the slide
    // finishes, and so finds the next target. After the first pull the count is 1, the character
    // loops idle2 and the hint at index 1 shows.
    MovePliers();
    ++_countTentacles;
    Spine::SetAnimation(_characterBlack.Get(), _idlePrefix + std::to_string(_countTentacles + 1), true);
    if (_countTentacles < TargetCount())
        ShowHint(_countTentacles, true);
    else
        OnDoneStep.Invoke();
}

void SequencedHits::MovePliers() {
    _isPlayAnimation = false;
    _moveTween.Kill();
    GetNode().SetActive(true);
    // Without a target position the tool just reappears where it stands.
    if (!_movePosition) return;
    _moveTween =
        engine::Tween::AnchorPos(_rectTransformObj.Get(), _movePosition->anchoredPosition(), _moveDuration)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([this] {
                if (_countTentacles < TargetCount()) ShowHint(_countTentacles, true);
            });
}

// The hint list may be shorter than the target list or have empty entries; such targets simply get
// no hint.
void SequencedHits::ShowHint(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(_listCircleTutorial.size()) || !_listCircleTutorial[index])
        return;
    _listCircleTutorial[index]->GetNode().SetActive(show);
}
