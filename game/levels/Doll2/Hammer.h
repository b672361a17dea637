#pragma once
// MorviTransform::Doll2::HammerStep::Hammer: the hammer of the Doll2 hammer step (no drag
// behaviour of its own; the step makes every test).

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Doll2::HammerStep {

class Hammer : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Doll2.HammerStep.Hammer")
};

}  // namespace MorviTransform::Doll2::HammerStep
