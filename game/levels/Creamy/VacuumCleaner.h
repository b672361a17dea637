/*
 * Adds one template-filled rectangle to an ordinary draggable. VacuumStepController tests that
 * rectangle against the cream blobs, while the hose follows the transform of the nozzle itself.
 */
#pragma once
// MorviTransform::Creamy::VacuumStep::VacuumCleaner: the vacuum's nozzle; _rectDetect is its mouth.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Creamy::VacuumStep {

class VacuumCleaner : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(VacuumCleaner, "MorviTransform.Creamy.VacuumStep.VacuumCleaner")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Creamy::VacuumStep
