#pragma once
// MorviTransform::UFO::Pen: the pen that draws the eyebrows. Each time it has slid in it picks
// the card it draws (the left eyebrow, or the right one once AppearAgain was called), points the
// tutorial hand at that card's parent and switches dragging on. Held, the card's input is on;
// dropped, it is off.

#include "engine/base/Ref.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"

namespace MorviTransform::UFO {

class Pen : public DraggableTool {
    ENGINE_COMPONENT(Pen, "MorviTransform.UFO.Pen")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;

    // For the right eyebrow: back to the recorded rest position, the component on again, and in.
    void AppearAgain();

    bool IsAppearAgain() const { return _isAppearAgain; }
    ScratchCardTool* CurrentEyebrow() const { return _currentEyebrow.Get(); }

private:
    engine::Ref<ScratchCardTool> _leftEyebrow;
    engine::Ref<ScratchCardTool> _rightEyebrow;
    engine::Ref<DragTutorialHand> _tutorial;
    bool _isAppearAgain = false;
    engine::Ref<ScratchCardTool> _currentEyebrow;
};

}  // namespace MorviTransform::UFO
