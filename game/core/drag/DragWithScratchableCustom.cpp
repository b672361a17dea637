/*
 * Runs scratch cards from a drag item, switching their input on at the first movement instead of
 * at pick-up, and tests completion at the drop against configurable thresholds.
 */
#include "game/core/drag/DragWithScratchableCustom.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DragWithScratchableCustom)

void DragWithScratchableCustom::Fields(engine::FieldVisitor& v) {
    v.Field("scratchCardManagers", scratchCardManagers);
    v.Field("_sound", _sound);
    v.Field("OnScratchComplete", OnScratchComplete);
    v.Field("ProgressEraseDone", ProgressEraseDone, 0.95f);
    v.Field("ProgressRestoreDone", ProgressRestoreDone, 0.05f);
}

void DragWithScratchableCustom::OnPickup() {
    _isInputEnabled = true;
}

void DragWithScratchableCustom::OnDragging(engine::Vector3) {
    if (_isInputEnabled) {
        // One-shot: later drag calls of the same hold skip the input switch and only report
        // progress.
        _isInputEnabled = false;
        SetCardsInput(true);
    }
    ReportProgress();
}

void DragWithScratchableCustom::OnDrop() {
    _isInputEnabled = true;
    SetCardsInput(false);
    CloseSoundWindow();
    if (IsEveryCardDone(ProgressEraseDone, ProgressRestoreDone)) Finish();
}
