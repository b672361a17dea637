/*
 * Gives DragByInterface a component type of its own and adds nothing else, so dragging, callbacks
 * and reset position are all inherited.
 */
#pragma once
// MorviTransform::Creamy::PencilStep::Pencil: the eyebrow pencil.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Creamy::PencilStep {

class Pencil : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Pencil, "MorviTransform.Creamy.PencilStep.Pencil")
};

}  // namespace MorviTransform::Creamy::PencilStep
