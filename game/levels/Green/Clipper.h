#pragma once
// MorviTransform::Green::ClipperStep::Clipper: the hair clipper of the shaving step.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Green::ClipperStep {

class Clipper : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Clipper, "MorviTransform.Green.ClipperStep.Clipper")
};

}  // namespace MorviTransform::Green::ClipperStep
