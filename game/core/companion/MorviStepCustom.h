#pragma once
// MorviStepCustom: a step of the companion-controller levels whose interaction is a group of
// objects in the template: Play switches _groupStep on, and the group's components end by calling
// the step's CompleteStep. Its zoom-in scales the container to 0.9 (not 1.1) and raises the
// character by 100, over 0.4 s; the zoom-out is the base one.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"

class MorviStepCustom : public MorviTransform::StepController {
    ENGINE_COMPONENT(MorviStepCustom, "MorviStepCustom")
public:
    static constexpr float kZoomInScale = 0.9f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void ZoomInCharacter() override;

protected:
    engine::Ref<engine::Node> _groupStep;
};
