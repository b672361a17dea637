/*
 * Gives the whipper its own component type, so a step can hold a typed reference to it;
 * DragByInterface supplies the dragging.
 */
#pragma once
// MorviTransform::Creamy::CreamWhipperStep::CreamWhipper: the cream whipper.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Creamy::CreamWhipperStep {

class CreamWhipper : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(CreamWhipper, "MorviTransform.Creamy.CreamWhipperStep.CreamWhipper")
};

}  // namespace MorviTransform::Creamy::CreamWhipperStep
