/*
 * Turns a stream of scratch progress reports into a single completion event. Enabling subscribes
 * and disabling unsubscribes, with _progressToken at zero while there is no subscription. Once
 * _isDone is set, later enables no longer subscribe.
 */
#include "game/levels/Yellow_2/Tooth.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

ENGINE_REGISTER_COMPONENT(Tooth)

void Tooth::Fields(engine::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_rectDetect", _rectDetect);
    v.Field("_scratchTooth", _scratchTooth);
    v.Field("_goLineTutorial", _goLineTutorial);
    v.Field("_doneValue", _doneValue, 0.95f);
}

void Tooth::OnEnable() {
    if (!_isDone) Listen();
}

void Tooth::OnDisable() {
    StopListening();
}

void Tooth::Listen() {
    if (_progressToken) return;
    // The reporter is read from the card's node: a child card may not have woken yet when the
    // tooth is enabled.
    engine::ScratchProgress* progress =
        _scratchTooth ? _scratchTooth->GetNode().GetComponent<engine::ScratchProgress>() : nullptr;
    if (!progress) return;
    _listened = progress;
    _progressToken = progress->OnProgress.Add([this](float value) { OnProgress(value); }, this);
}

void Tooth::StopListening() {
    // Removal goes through _listened, the reporter that issued the token, so it stays correct even
    // if _scratchTooth has since changed.
    if (_listened && _progressToken) _listened->OnProgress.Remove(_progressToken);
    _progressToken = 0;
    _listened = nullptr;
}

void Tooth::OnProgress(float progress) {
    if (_isDone || progress < _doneValue) return;
    // Set before the card is hidden and the event raised, so a report or an enable arriving during
    // those calls does nothing.
    _isDone = true;
    StopListening();
    if (_scratchTooth) _scratchTooth->GetNode().SetActive(false);
    OnCompleteScratch.Raise();
    OnCompleteScratch.Clear();
}

void Tooth::DropTeeth(const engine::RectTransform* target) {
    if (!target) return;
    engine::Tween::MoveY(&Transform(), target->position().y, kDropTime);
}

}  // namespace MorviTransform::Yellow_2::ChainSawStep
