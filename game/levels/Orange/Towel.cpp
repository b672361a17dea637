/*
 * Moves a draggable cloth over blood stains and turns their wiping progress into sound and
 * opacity. Pick-up and drop switch scratching on and off for every stain in the list, while the
 * physics step reads the first two. The slide-in must end before dragging begins, because its end
 * supplies the position a drop returns to. ClearComplete stops the progress reading and sends the
 * cloth away.
 */
#include "game/levels/Orange/Towel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Orange::TowelStep {

ENGINE_REGISTER_COMPONENT(Towel)

using SpineHelper::SpineHelper;

void Towel::Fields(engine::FieldVisitor& v) {
    v.Field("_soundController", _soundController);
    v.Field("_bloods", _bloods);
    v.Field("_towelBloodImage", _towelBloodImage);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_tutorial", _tutorial);
}

void Towel::Awake() {
    _rectTransform = &Transform();
    _dragAndDrop = GetComponent<DragDropController>();
}

void Towel::OnEnable() {
    if (!_dragAndDrop) return;
    _dragAndDrop->PickedUp.Add(this, &Towel::OnPickedUp);
    _dragAndDrop->Dropped.Add(this, &Towel::OnDropped);
}

void Towel::OnDisable() {
    if (!_dragAndDrop) return;
    _dragAndDrop->PickedUp.Remove(this, &Towel::OnPickedUp);
    _dragAndDrop->Dropped.Remove(this, &Towel::OnDropped);
}

void Towel::PlayMoveInAnimation() {
    // Dragging stays off during the slide, and the callback stores the resting position before
    // switching it on. A drop can then not send the towel to a point halfway along its path or to
    // the initial (0, 0, 0).
    if (_dragAndDrop) _dragAndDrop->SetActive(false);
    ItemHelper::PlayMoveInAnimation(_rectTransform.Get(), MoveDirection::Left, kMoveInOffset, kMoveDuration,
                                    [this] {
                                        if (_rectTransform) _startPosition = _rectTransform->position();
                                        if (_dragAndDrop) _dragAndDrop->SetActive(true);
                                        if (_tutorial) _tutorial->Show();
                                    });
}

void Towel::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "close_eye", true);
    for (auto& blood : _bloods)
        if (blood) blood->SetScratch(true);
}

void Towel::OnDropped() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle3", true);
    for (auto& blood : _bloods)
        if (blood) blood->SetScratch(false);
    if (_rectTransform) _rectTransform->SetPosition(_startPosition);
}

void Towel::FixedUpdate() {
    if (_bloods.size() < 2 || !_bloods[0] || !_bloods[1]) {
        engine::Log::Error("Towel: two blood stains are needed on " + Path());
        // Switching the component off here keeps the error from being logged again on every
        // physics step.
        SetEnabled(false);
        return;
    }
    const float sum = _bloods[0]->Progress() + _bloods[1]->Progress();
    if (sum > _lastProgress) {
        // The new high is stored even when the sound is still playing, so that rise is not
        // replayed later. The mark starts at 0.01: a sum of 0.005 is silent, 0.3 asks for the
        // sound, and a second 0.3 does not.
        _lastProgress = sum;
        if (_soundController && !_soundController->IsPlaying()) _soundController->Play("Towel");
    }
    if (_towelBloodImage) _towelBloodImage->SetAlpha(std::min(sum, 1.0f));
}

void Towel::ClearComplete() {
    SetEnabled(false);
    if (_dragAndDrop) _dragAndDrop->SetActive(false);
    // Set here as well as in OnDropped, so the eyes open even when the last stain clears with the
    // towel still in hand.
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle3", true);
    engine::Node* node = &GetNode();
    ItemHelper::PlayMoveOutAnimation(_rectTransform.Get(), MoveDirection::Left, kMoveOutOffset, kMoveDuration,
                                     [node] { node->SetActive(false); });
}

void Towel::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"close_eye", "idle3"});
}
}  // namespace MorviTransform::Orange::TowelStep
