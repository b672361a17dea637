#pragma once
// MorviTransform::Creamy::ToolEntrance: the tool entrance every Creamy step makes: dragging off,
// the tool shown and slid in (Left 300 in 0.5 s, tagged "GAMEPLAY"); on arrival dragging on, the
// arrival place becomes the reset position, the step's path hand starts (it is never hidden while
// the step plays) and the step's own `ready` runs.

#include <functional>

#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/MoveDirection.h"
#include "game/core/steps/TutorialStepController.h"

namespace MorviTransform::Creamy {

class ToolEntrance {
public:
    static constexpr float kOffset = 300;
    static constexpr float kDuration = 0.5f;
    static constexpr float kLeaveOffset = 1000;

    static void Enter(RyxDrag::DragByInterface* tool, RyxCommon::TutorialStepController* step,
                      std::function<void()> ready = {});
    // The exit of a tool or of any rectangle (Left 1000 in 0.5 s unless told otherwise).
    static void Leave(engine::RectTransform* item, MoveDirection direction = MoveDirection::Left,
                      std::function<void()> onLeft = {});
};

}  // namespace MorviTransform::Creamy
