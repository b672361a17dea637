/*
 * Moves the battery in, lets the player drag it and reports when it reaches the character's mouth.
 * Activate starts the sequence, and its end callback records the rest position and turns dragging
 * on. The drag controller's events then switch animation, sound and hint between held and dropped,
 * while FixedUpdate tests for the mouth on its own, whether or not the battery is held.
 */
#include "game/levels/Orange/Battery.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Orange::BatteryStep {

ENGINE_REGISTER_COMPONENT(Battery)

using SpineHelper::SpineHelper;

void Battery::Fields(engine::FieldVisitor& v) {
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_objectTransform", _objectTransform);
    v.Field("_charMouth", _charMouth);
    v.Field("_dragDropController", _dragDropController);
    v.Field("_tutorialPanel", _tutorialPanel);
    v.Field("_soundController", _soundController);
}

// Subscriptions follow the enabled state: each Add here has its matching Remove in OnDisable, so
// enabling again does not double the handlers.
void Battery::OnEnable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Add(this, &Battery::OnPickedUp);
    _dragDropController->Dropped.Add(this, &Battery::OnDropped);
}

void Battery::OnDisable() {
    if (!_dragDropController) return;
    _dragDropController->PickedUp.Remove(this, &Battery::OnPickedUp);
    _dragDropController->Dropped.Remove(this, &Battery::OnDropped);
}

void Battery::Activate() {
    GetNode().SetActive(true);
    // Dragging stays off during the move-in, so the player cannot shift the battery before its
    // rest position is read.
    if (_dragDropController) _dragDropController->SetActive(false);
    ItemHelper::PlayMoveInAnimation(_objectTransform.Get(), MoveDirection::Left, kMoveInOffset, kMoveDuration,
                                    [this] {
                                        // Read only after the move has ended; OnDropped sends the
                                        // battery back to this point.
                                        if (_objectTransform) _defaultPosition = _objectTransform->position();
                                        if (_tutorialPanel) _tutorialPanel->Show();
                                        if (_dragDropController) _dragDropController->SetActive(true);
                                    });
}

void Battery::FixedUpdate() {
    if (!ItemHelper::IsOverlapping(_objectTransform.Get(), _charMouth.Get(), true)) return;
    if (_tutorialPanel) _tutorialPanel->Hide();
    // Listeners are called before the battery's node is switched off.
    CharMouthCollided.Raise();
    GetNode().SetActive(false);
}

void Battery::OnPickedUp() {
    if (_soundController) _soundController->Play("Oh", true);
    if (_tutorialPanel) _tutorialPanel->Hide();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "pin1", true);
}

void Battery::OnDropped() {
    if (_soundController) _soundController->Stop();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle10", true);
    if (_objectTransform) _objectTransform->SetPosition(_defaultPosition);
    if (_tutorialPanel) _tutorialPanel->Show();
}

// These names must match the ones set in OnPickedUp and OnDropped.
void Battery::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"pin1", "idle10"});
}
}  // namespace MorviTransform::Orange::BatteryStep
