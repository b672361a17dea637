#pragma once
// MorviTransform::Yellow_2::HammerStep::Hammer: the hammer of the hammer step; its whole
// rectangle is the hit area.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::HammerStep {

class Hammer : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Yellow_2.HammerStep.Hammer")
};

}  // namespace MorviTransform::Yellow_2::HammerStep
