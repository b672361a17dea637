#pragma once
// MorviTransform::Yellow_2::SyringeStep::PrickObject: the hold object shown where a syringe has
// settled; pressing it runs the injection, releasing pauses it.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::SyringeStep {

class PrickObject : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(PrickObject, "MorviTransform.Yellow_2.SyringeStep.PrickObject")
};

}  // namespace MorviTransform::Yellow_2::SyringeStep
