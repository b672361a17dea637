/*
 * Runs a hammer through two hits with an offer between them. Update looks for overlaps while the
 * pointer is held, StartHit hides the hammer and plays a clip, and the clip's completion leads to
 * the offer or to the end of the step. Accepting the offer brings the hammer back for the second
 * target; closing it completes the step at once. IsClickAds keeps the choice for other classes of
 * the level, and _isPlayAnimation blocks a new hit.
 */
#include "game/levels/Black/Hammer.h"

#include "engine/base/StaticReset.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Black/Step3Hammer.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Hammer)

bool Hammer::IsClickAds = false;
// A static outlives the component, so without this reset an accepted offer could carry over into
// later play.
static engine::StaticResetRegistrar resetHammer([] { Hammer::IsClickAds = false; });

using Spine = SpineHelper::SpineHelper;

void Hammer::Fields(engine::FieldVisitor& v) {
    v.Field("_characterBlack", _characterBlack);
    v.Field("_morviStepAds", _morviStepAds);
    v.Field("_morviStep", _morviStep);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_initPosition", _initPosition);
    v.Field("_interactableRect1", _interactableRect1);
    v.Field("_interactableRectAds", _interactableRectAds);
    v.Field("_hammerSound", _hammerSound);
    v.Field("_hammerSound2", _hammerSound2);
    v.Field("_handTutorial1", _handTutorial1);
    v.Field("_handTutorial2", _handTutorial2);
}

void Hammer::Awake() {
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    // Falls back to the hammer's own transform, so the overlap tests have a rectangle when the
    // field is unset.
    if (!_rectTransform) _rectTransform = &Transform();
    if (_draggable) {
        _draggable->OnDragging.Add(this, &Hammer::OnDragging);
        _draggable->OnClickItem.AddListener(this, &Hammer::OnClickItem);
        if (_initPosition) _draggable->SetInitPosition(_initPosition->anchoredPosition());
    }
    if (_morviStepAds) {
        _morviStepAds->OnAdsClick.AddListener(this, &Hammer::OnClickAds);
        _morviStepAds->OnCloseClick.AddListener(this, &Hammer::OnClickCloseAds);
    }
}

void Hammer::Start() {
    if (_handTutorial1) _handTutorial1->Show();
}

void Hammer::OnDragging(engine::Vector2) {
    if (_handTutorial1) _handTutorial1->Hide();
    if (_handTutorial2) _handTutorial2->Hide();
}

void Hammer::OnClickItem() {
    // The tray animation answers the first click alone; later clicks return here.
    if (_isClickItem) return;
    _isClickItem = true;
    Companion::PlayChain(_characterBlack.Get(), {"tray"}, "idle15", nullptr, this);
}

void Hammer::Update() {
    if (!TriggerTool::PointerHeld()) return;
    if (!_isInteractable1 &&
        ItemHelper::IsOverlapping(_rectTransform.Get(), _interactableRect1.Get(), true)) {
        _isInteractable1 = true;
        if (!_isPlayAnimation) StartHit(_interactableRect1.Get(), "hammer", &Hammer::OnHammerDone);
        return;
    }
    if (!_isPlayAnimation &&
        ItemHelper::IsOverlapping(_rectTransform.Get(), _interactableRectAds.Get(), true))
        StartHit(_interactableRectAds.Get(), "hammer2", &Hammer::OnHammer2Done);
}

// Both hits share this path. The hammer goes back to its initial position before its node is
// switched off, and it stays off until OnClickAds turns it on again.
void Hammer::StartHit(engine::RectTransform* target, const char* animation, void (Hammer::*then)()) {
    _isPlayAnimation = true;
    if (_draggable) _draggable->ResetPosition();
    GetNode().SetActive(false);
    target->GetNode().SetActive(false);
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlack.Get(), animation, false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnHitEvent(name); }, this);
    // The member pointer is captured by value and called on this object, so "hammer" leads to
    // OnHammerDone and "hammer2" to OnHammer2Done.
    Spine::OnComplete(
        entry, [this, then] { (this->*then)(); }, this);
}

void Hammer::OnHitEvent(const std::string& name) {
    if (name == "sound") {
        if (_hammerSound) _hammerSound->Play();
        Companion::Vibrate(kVibration);
    } else if (name == "sound2") {
        if (_hammerSound2) _hammerSound2->Play();
        Companion::Vibrate(kVibration);
    }
}

void Hammer::OnHammerDone() {
    Spine::SetAnimation(_characterBlack.Get(), "idle9", true);
    // With no ads step there is no offer to answer, so this takes the same path as a closed offer;
    // otherwise the step would not complete.
    if (_morviStepAds)
        _morviStepAds->ShowItem();
    else
        OnClickCloseAds();
}

void Hammer::OnHammer2Done() {
    Spine::SetAnimation(_characterBlack.Get(), "idle10", true);
    if (_morviStep) _morviStep->CompleteStep();
}

void Hammer::OnClickAds() {
    if (_handTutorial1) _handTutorial1->Hide();
    Companion::PlayChain(_characterBlack.Get(), {"tray2"}, "idle16", nullptr, this);
    // Cross and CharacterBlackController read this flag later to choose their clips.
    IsClickAds = true;
    // The ad target opens only now: hit before the offer, it would end the step without it.
    if (_interactableRectAds) _interactableRectAds->GetNode().SetActive(true);
    GetNode().SetActive(true);
    engine::RectTransform& rt = Transform();
    // The resting x must be saved before the hammer jumps to kSlideFrom. If it rests at x = 120,
    // it jumps to kSlideFrom and slides back to 120, with y and z unchanged.
    const float placeX = rt.localPosition().x;
    engine::Vector3 from = rt.localPosition();
    from.x = kSlideFrom;
    rt.SetLocalPosition(from);
    engine::Tween::LocalMoveX(rt, placeX, kSlideDuration).SetEase(engine::Ease::OutSine).OnComplete([this] {
        if (_handTutorial2) _handTutorial2->Show();
    });
    // Still set from the first hit, which kept Update from starting another during the offer.
    // Clearing it lets the second target respond.
    _isPlayAnimation = false;
    if (_draggable) _draggable->SetCanDrag();
}

void Hammer::OnClickCloseAds() {
    // Written here as well, so the flag matches the latest answer when the offer is closed.
    IsClickAds = false;
    if (_morviStep) _morviStep->CompleteStep();
    Spine::SetAnimation(_characterBlack.Get(), "idle14", true);
}

}  // namespace MorviTransform::Black
