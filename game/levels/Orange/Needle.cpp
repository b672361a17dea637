/*
 * Detects the needle touching the body and reports each contact once, then takes the needle away
 * until its owner calls SetActive(true, n). Activate is for the first entrance, with a slide;
 * SetActive handles later returns, with a pop at one of two anchors. Both record _defaultPosition,
 * the place to which OnDropped sends the needle back.
 */
#include "game/levels/Orange/Needle.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Orange::NeedleStep {

ENGINE_REGISTER_COMPONENT(Needle)

void Needle::Fields(engine::FieldVisitor& v) {
    v.Field("_dragAndDropTransform", _dragAndDropTransform);
    v.Field("_needleImageTransform", _needleImageTransform);
    v.Field("_charBody", _charBody);
    v.Field("_dragDropController", _dragDropController);
    v.Field("_tutorialPanel", _tutorialPanel);
    v.Field("_needleRightAnchor", _needleRightAnchor);
    v.Field("_needleLeftAnchor", _needleLeftAnchor);
}

void Needle::OnEnable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Add(this, &Needle::OnPickedUp);
    _dragDropController->Dropped.Add(this, &Needle::OnDropped);
}

void Needle::OnDisable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Remove(this, &Needle::OnPickedUp);
    _dragDropController->Dropped.Remove(this, &Needle::OnDropped);
}

void Needle::Update() {
    if (!ItemHelper::IsOverlapping(_dragAndDropTransform.Get(), _charBody.Get(), true)) return;
    // Listeners run before the needle is hidden, so one that called SetActive(true, n) directly
    // would be undone by the next line; the needle has to be brought back later, as
    // NeedleStepController does after a wait.
    CharBodyCollided.Raise();
    SetActive(false, 0);
}

void Needle::Activate() {
    GetNode().SetActive(true);
    // No dragging during the slide, so the player and the tween do not both move the rectangle.
    if (_dragDropController) _dragDropController->SetActive(false);
    ItemHelper::PlayMoveInAnimation(_dragAndDropTransform.Get(), MoveDirection::Left, kMoveInOffset,
                                    kMoveDuration, [this] {
                                        // Read when the slide is over, because the position is
                                        // still changing before that.
                                        if (_dragAndDropTransform)
                                            _defaultPosition = _dragAndDropTransform->position();
                                        if (_dragDropController) _dragDropController->SetActive(true);
                                        if (_tutorialPanel) _tutorialPanel->Show();
                                    });
}

void Needle::SetActive(bool on, int index) {
    if (on) {
        // Index 1 gives the left anchor, 2 the right, 3 the left again. The index is not used when
        // switching off.
        const bool left = index % 2 != 0;
        engine::RectTransform* anchor = left ? _needleLeftAnchor.Get() : _needleRightAnchor.Get();
        if (anchor) {
            // The rest place is a world position, while the rectangle is placed by anchored
            // position. The two mean the same spot only if the anchor and the rectangle share a
            // parent and anchor settings.
            _defaultPosition = anchor->position();
            if (_dragAndDropTransform) _dragAndDropTransform->SetAnchoredPosition(anchor->anchoredPosition());
        }
        if (_needleImageTransform) {
            _needleImageTransform->SetLocalRotationZ(left ? -kAnchorAngle : kAnchorAngle);
            // Zeroed first, so the pop starts from nothing each time and not from the full size
            // left by the previous one.
            _needleImageTransform->SetLocalScale({0, 0, 0});
            engine::Tween::Scale(_needleImageTransform, 1.0f, kPopDuration);
        }
    }
    GetNode().SetActive(on);
    if (_dragDropController) _dragDropController->SetActive(on);
}

void Needle::OnPickedUp() {
    if (_tutorialPanel) _tutorialPanel->Hide();
}

void Needle::OnDropped() {
    // Jumps back without a tween, so a needle released short of the body is at once ready at its
    // rest place.
    if (_dragAndDropTransform) _dragAndDropTransform->SetPosition(_defaultPosition);
}

}  // namespace MorviTransform::Orange::NeedleStep
