#pragma once
// MorviTransform::Green::TowelStep::Towel: the towel of the blood-wiping step (the blood it takes up is a
// picture the step holds).

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Green::TowelStep {

class Towel : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Towel, "MorviTransform.Green.TowelStep.Towel")
};

}  // namespace MorviTransform::Green::TowelStep
