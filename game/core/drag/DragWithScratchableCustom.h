#pragma once
// DragWithScratchableCustom: DragWithScratchable with its thresholds as fields
// (ProgressEraseDone 0.95, ProgressRestoreDone 0.05), no scratch offset and no instant finish:
// completion is tested only when the item is put down. The cards' input goes on at the first
// drag after a pick-up or a drop, and off at the drop.

#include "game/core/drag/ScratchableDrag.h"

class DragWithScratchableCustom : public ScratchableDrag {
    ENGINE_COMPONENT(DragWithScratchableCustom, "DragWithScratchableCustom")
public:
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnPickup() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDrop() override;

private:
    float ProgressEraseDone = 0.95f;
    float ProgressRestoreDone = 0.05f;
    bool _isInputEnabled = false;
};
