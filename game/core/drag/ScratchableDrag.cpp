/*
 * Links a drag item to scratch cards, passing the item's callbacks to the subclass hooks and
 * measuring the cards' progress. Awake finds the item, subscribes and takes the starting progress
 * as baseline. The protected helpers report changes, close the sound window and finish the work,
 * while Update counts the window down.
 */
#include "game/core/drag/ScratchableDrag.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "game/core/drag/DragToSetAnimation.h"

using MorviTransform::BaseItem::DragItemCallbacks;

void ScratchableDrag::Awake() {
    _draggable = GetNode().GetComponent<DragItemCallbacks>();
    // The raw interface pointer cannot show whether the item still exists; this Ref to the same
    // object is tested before the item is used.
    _draggableComponent = dynamic_cast<engine::Component*>(_draggable);
    if (!_draggable) engine::Log::Error(std::string(TypeName()) + ": no drag item on " + Path());
    Subscribe();
    // Progress the cards already have must not count as a change at the first drag.
    _lastProgress = SummedProgress();
}

void ScratchableDrag::OnDestroy() {
    Unsubscribe();
}

void ScratchableDrag::Subscribe() {
    if (!_draggable || _isSubscribed) return;
    _isSubscribed = true;
    _draggable->PickupCallbacks().Add(this, &ScratchableDrag::HandlePickup);
    _draggable->DropCallbacks().Add(this, &ScratchableDrag::HandleDrop);
    _draggable->DraggingCallbacks().Add(this, &ScratchableDrag::HandleDragging);
}

void ScratchableDrag::Unsubscribe() {
    if (!_isSubscribed || !_draggableComponent) return;
    _isSubscribed = false;
    _draggable->PickupCallbacks().Remove(this, &ScratchableDrag::HandlePickup);
    _draggable->DropCallbacks().Remove(this, &ScratchableDrag::HandleDrop);
    _draggable->DraggingCallbacks().Remove(this, &ScratchableDrag::HandleDragging);
}

float ScratchableDrag::SummedProgress() const {
    float sum = 0;
    for (const auto& m : scratchCardManagers)
        if (m && m->Progress()) sum += m->Progress()->Progress();
    return sum;
}

float ScratchableDrag::MeanProgress() const {
    if (scratchCardManagers.empty()) return 0;
    // A null manager adds nothing but still counts in the divisor: 0.6, 0.9 and a null entry give
    // 1.5 / 3 = 0.5.
    return SummedProgress() / static_cast<float>(scratchCardManagers.size());
}

bool ScratchableDrag::IsEveryCardDone(float eraseDone, float restoreDone) const {
    for (const auto& m : scratchCardManagers) {
        if (!m || !m->Progress()) return false;
        float p = m->Progress()->Progress();
        bool done = m->Mode() == engine::ScratchMode::Erase ? p >= eraseDone : p <= restoreDone;
        if (!done) return false;
    }
    // An empty list also gets here and counts as done, whereas a null entry fails above.
    return true;
}

void ScratchableDrag::SetCardsInput(bool on) {
    for (const auto& m : scratchCardManagers)
        if (m && m->Card()) m->Card()->SetInputEnabled(on);
}

bool ScratchableDrag::ReportProgress() {
    if (_isSoundPlaying) return false;
    const float summed = SummedProgress();
    if (summed == _lastProgress) return false;
    _isSoundPlaying = true;
    if (_sound) _sound->Play();
    _timeout = kSoundWindow;
    _lastProgress = summed;
    OnProccessing.Raise(MeanProgress());
    return true;
}

void ScratchableDrag::CloseSoundWindow() {
    if (_sound) _sound->Stop();
    _isSoundPlaying = false;
    _timeout = 0;
}

void ScratchableDrag::Update() {
    // Zero or less means no window is open, so the sound is stopped once per window and not every
    // frame.
    if (_timeout <= 0) return;
    _timeout -= engine::Time::deltaTime();
    if (_timeout <= 0) {
        if (_sound) _sound->Stop();
        _isSoundPlaying = false;
    }
}

void ScratchableDrag::Finish() {
    if (_isFinished) return;
    // Set before the steps below, so a listener that calls Finish again returns at once.
    _isFinished = true;
    if (auto* setAnimation = GetNode().GetComponent<DragToSetAnimation>()) engine::Destroy(setAnimation);
    if (_draggableComponent) _draggable->Disable();
    Unsubscribe();
    // Raised last, so listeners find IsFinished true and the callbacks already released.
    OnScratchComplete.Invoke();
}
