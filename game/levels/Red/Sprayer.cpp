/*
 * Ties a draggable tool to the scratch card it works on, so that the card's input, the looping
 * sound and the smoke effect go on and off with the player's grip. The drag hooks run the
 * DraggableTool version first, and Disappear repeats the drop clean-up by itself. The smoke heads
 * animate apart from this: a routine begun in Start cycles them whether or not the tool is held,
 * while ShowSmoke only switches the effect node.
 */
#include "game/levels/Red/Sprayer.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Sprayer)

void Sprayer::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_face", _face);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_faceTutorial", _faceTutorial);
    v.Field("_smokeFx", _smokeFx);
    v.Field("_smokeHeads", _smokeHeads);
    v.Field("_currentSmokeShowIndex", _currentSmokeShowIndex, 0);
}

void Sprayer::Start() {
    // PlaySmoke indexes the list up to kSmokeHeadCount - 1 unchecked, so a shorter list must not
    // reach it: with two heads, index 2 would read past the end.
    if (static_cast<int>(_smokeHeads.size()) < kSmokeHeadCount) {
        engine::Log::Error("Sprayer: " + std::to_string(kSmokeHeadCount) + " smoke heads needed on " +
                           Path() + ", found " + std::to_string(_smokeHeads.size()));
        return;
    }
    _smokeRoutine = engine::StartTask(this, PlaySmoke());
}

// The routine belongs to the object: it ends when the object is hidden, not when only this
// component is switched off (Disappear does that at the start of the slide out).
void Sprayer::OnDisable() {
    DraggableTool::OnDisable();
    if (!GetNode().ActiveInHierarchy()) _smokeRoutine.Stop();
}

engine::Task Sprayer::PlaySmoke() {
    while (true) {
        for (auto& head : _smokeHeads)
            if (head) head->SetActive(false);
        // The index is also a visited field, so it may start out of range; 5, for example, becomes
        // 0.
        if (_currentSmokeShowIndex < 0 || _currentSmokeShowIndex >= kSmokeHeadCount)
            _currentSmokeShowIndex = 0;
        if (auto& head = _smokeHeads[_currentSmokeShowIndex]) head->SetActive(true);
        // Advanced before the wait, so the field names the next head: while head 2 shows, it holds
        // (2 + 1) % 3 = 0.
        _currentSmokeShowIndex = (_currentSmokeShowIndex + 1) % kSmokeHeadCount;
        co_await FrameWaitHelpers::Wait(this, kSmokeInterval);
    }
}

void Sprayer::ShowSmoke(bool show) {
    if (_smokeFx) _smokeFx->SetActive(show);
}

void Sprayer::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
    if (_faceTutorial) _faceTutorial->SetActive(true);
}

void Sprayer::OnPickedUp() {
    DraggableTool::OnPickedUp();
    if (_soundController) _soundController->Play("Sprayer", true);
    if (_face) _face->SetActiveScratch(true);
    if (_tutorialHand) _tutorialHand->Hide();
    if (_faceTutorial) _faceTutorial->SetActive(false);
    ShowSmoke(true);
}

void Sprayer::OnDropped() {
    DraggableTool::OnDropped();
    if (_soundController) _soundController->Stop();
    if (_face) _face->SetActiveScratch(false);
    ShowSmoke(false);
}

void Sprayer::Disappear() {
    if (_soundController) _soundController->Stop();
    if (_face) _face->SetActiveScratch(false);
    ShowSmoke(false);
    DraggableTool::Disappear();
}

}  // namespace MorviTransform::Red
