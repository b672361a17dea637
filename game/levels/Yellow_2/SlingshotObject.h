#pragma once
// MorviTransform::Yellow_2::SlingshotStep::SlingshotObject: the object the player presses and
// holds to stretch the slingshot.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::SlingshotStep {

class SlingshotObject : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(SlingshotObject, "MorviTransform.Yellow_2.SlingshotStep.SlingshotObject")
};

}  // namespace MorviTransform::Yellow_2::SlingshotStep
