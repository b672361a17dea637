/*
 * Links a drag item's pick-up, dragging and drop to its scratch cards: input follows the hold, and
 * card progress decides when to finish. The shared base class does the sound, reporting and
 * completion work.
 */
#include "game/core/drag/DragWithScratchable.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DragWithScratchable)

void DragWithScratchable::Fields(engine::FieldVisitor& v) {
    v.Field("scratchCardManagers", scratchCardManagers);
    v.Field("offset", offset);
    v.Field("_sound", _sound);
    v.Field("_instantlyFinish", _instantlyFinish);
    v.Field("OnScratchComplete", OnScratchComplete);
}

void DragWithScratchable::Awake() {
    ScratchableDrag::Awake();
    // Empty manager slots and managers without a card are skipped.
    for (const auto& m : scratchCardManagers)
        if (m && m->Card()) m->Card()->SetScratchOffset(offset);
}

void DragWithScratchable::OnPickup() {
    SetCardsInput(true);
}

void DragWithScratchable::OnDragging(engine::Vector3) {
    if (!ReportProgress()) return;
    if (_instantlyFinish && IsEveryCardDone(kEraseDone, kRestoreDone)) {
        // Cleared before Finish, so later drag calls cannot finish through this branch again.
        _instantlyFinish = false;
        Finish();
    }
}

void DragWithScratchable::OnDrop() {
    SetCardsInput(false);
    CloseSoundWindow();
    if (IsEveryCardDone(kEraseDone, kRestoreDone) && !_instantlyFinish) Finish();
}
