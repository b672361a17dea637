/*
 * Adds one template-filled rectangle to an ordinary draggable. StampStepController tests that
 * rectangle against the mouth instead of the whole stamp, so only contact by the face counts.
 */
#pragma once
// MorviTransform::Creamy::StampStep::StampHandle: the stamp; _rectDetect is its face.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Creamy::StampStep {

class StampHandle : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(StampHandle, "MorviTransform.Creamy.StampStep.StampHandle")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Creamy::StampStep
