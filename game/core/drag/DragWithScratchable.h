#pragma once
// DragWithScratchable: a cleaning or painting drag item. While it is held its scratch cards take
// input (each card gets `offset` as its scratch offset when the object wakes); the rubbing sound
// and progress reports follow the sound-window rule of ScratchableDrag. A card is done at 0.95 or
// more (erase mode) or 0.05 or less (restore mode). The tool finishes at a drop with every card
// done, or, with _instantlyFinish, during the drag as soon as a report outside a sound window
// sees every card done.

#include "game/core/drag/ScratchableDrag.h"

class DragWithScratchable : public ScratchableDrag {
    ENGINE_COMPONENT(DragWithScratchable, "DragWithScratchable")
public:
    static constexpr float kEraseDone = 0.95f;
    static constexpr float kRestoreDone = 0.05f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

protected:
    void OnPickup() override;
    void OnDragging(engine::Vector3 position) override;
    void OnDrop() override;

private:
    engine::Vector2 offset{0, 0};
    bool _instantlyFinish = false;
};
