/*
 * Turns the progress reports of a scratch card into a single "cleared" event. Reports come from
 * the ScratchProgress on the manager's node, looked up through Reporter each time, and input is
 * switched through ApplyInput. _isClear is a one-way latch that nothing here resets, and both
 * OnScratching and SetScratch check it.
 */
#include "game/levels/Orange/Blood.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Orange::TowelStep {

ENGINE_REGISTER_COMPONENT(Blood)

void Blood::Fields(engine::FieldVisitor& v) {
    v.Field("_scratchManager", _scratchManager);
}

engine::ScratchProgress* Blood::Reporter() const {
    if (!_scratchManager) return nullptr;
    // Read from the card's node: the manager finds its reporter only when it wakes.
    return _scratchManager->GetComponent<engine::ScratchProgress>();
}

void Blood::OnEnable() {
    if (engine::ScratchProgress* reporter = Reporter()) reporter->OnProgress.Add(this, &Blood::OnScratching);
}

void Blood::OnDisable() {
    if (engine::ScratchProgress* reporter = Reporter())
        reporter->OnProgress.Remove(this, &Blood::OnScratching);
}

float Blood::Progress() const {
    engine::ScratchProgress* reporter = Reporter();
    return reporter ? reporter->Progress() : 0.0f;
}

void Blood::OnScratching(float progress) {
    // A report of 0.94 is ignored and 0.96 clears the stain; later reports stop at _isClear.
    if (_isClear || progress < kClearThreshold) return;
    // Marked first: erasing the card below notifies progress again.
    _isClear = true;
    if (_scratchManager) {
        if (engine::ScratchSurface* card = _scratchManager->GetComponent<engine::ScratchSurface>())
            card->FillInstantly();
    }
    ApplyInput(false);
    // Raised after input is off and before the manager is disabled, so listeners run with the
    // stain already marked clear.
    ClearCompleted.Raise();
    if (_scratchManager) _scratchManager->SetEnabled(false);
}

void Blood::SetScratch(bool on) {
    ApplyInput(on && !_isClear);
}

void Blood::ApplyInput(bool on) {
    if (!_scratchManager) return;
    // The manager and the card each have their own input switch, so both are set together.
    _scratchManager->SetInputEnabled(on);
    if (engine::ScratchSurface* card = _scratchManager->GetComponent<engine::ScratchSurface>())
        card->SetInputEnabled(on);
}

}  // namespace MorviTransform::Orange::TowelStep
