/*
 * Runs two hits in a fixed order, right target then left, driven by drag movements. Hit hides the
 * target, its hint and the tweezers, and the completion of the character's animation decides what
 * comes next. After the right hit that callback brings the tweezers back and sets
 * _isInteractableLeft; after the left hit it completes the step.
 */
#include "game/levels/Black/Tweezers.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Tweezers)

using Spine = SpineHelper::SpineHelper;

void Tweezers::Fields(engine::FieldVisitor& v) {
    v.Field("_characterBlack", _characterBlack);
    v.Field("_morviStep", _morviStep);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactableRectRight", _interactableRectRight);
    v.Field("_interactableRectLeft", _interactableRectLeft);
    v.Field("_interactableRectRightImg", _interactableRectRightImg);
    v.Field("_interactableRectLeftImg", _interactableRectLeftImg);
    v.Field("_tweenAnimation", _tweenAnimation);
}

void Tweezers::Awake() {
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    // An unwired rectangle falls back to the tweezers' own, so the overlap tests measure the tool
    // itself.
    if (!_rectTransform) _rectTransform = &Transform();
}

void Tweezers::Start() {
    if (_draggable) _draggable->OnDragging.Add(this, &Tweezers::OnDragging);
}

// The target must not be null, as it is used unchecked; the hint may be.
void Tweezers::Hit(engine::RectTransform* target, engine::Image* hint) {
    target->GetNode().SetActive(false);
    if (hint) hint->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void Tweezers::RestartTween() {
    if (!_tweenAnimation) return;
    // Killing first makes the tween begin anew instead of carrying on from where the hit
    // interrupted it.
    _tweenAnimation->Kill();
    _tweenAnimation->Play();
}

void Tweezers::OnDragging(engine::Vector2) {
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _interactableRectRight.Get(), true)) {
        if (_draggable) _draggable->ResetPosition();
        Hit(_interactableRectRight.Get(), _interactableRectRightImg.Get());
        // The tweezers are inactive while "idle9" plays, so this callback is what shows them and
        // allows dragging again.
        Spine::OnComplete(
            Spine::SetAnimation(_characterBlack.Get(), "idle9", false),
            [this] {
                Spine::SetAnimation(_characterBlack.Get(), "idle", false);
                GetNode().SetActive(true);
                if (_draggable) _draggable->SetCanDrag();
                RestartTween();
                _isInteractableLeft = true;
                if (_interactableRectLeftImg) _interactableRectLeftImg->GetNode().SetActive(true);
            },
            this);
        // One movement can count for one target at most, even where the two overlap.
        return;
    }
    // The flag is set when "idle9" completes, so passing over the left target before then does
    // nothing.
    if (_isInteractableLeft &&
        ItemHelper::IsOverlapping(_rectTransform.Get(), _interactableRectLeft.Get(), true)) {
        Hit(_interactableRectLeft.Get(), _interactableRectLeftImg.Get());
        Spine::OnComplete(
            Spine::SetAnimation(_characterBlack.Get(), "idle8", false),
            [this] {
                Spine::SetAnimation(_characterBlack.Get(), "idle", false);
                if (_morviStep) _morviStep->CompleteStep();
            },
            this);
    }
}

}  // namespace MorviTransform::Black
