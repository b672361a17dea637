#pragma once
// Step3Hammer: the Black level's third step (the hammer with the offer). The tap zooms the
// character to 1.1 and raises it by 300 (0.4 s); Play shows the step's group and the hammer's
// targets. The hammer completes the step.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"

class Step3Hammer : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step3Hammer, "Step3Hammer")
public:
    static constexpr float kZoomInScale = 1.1f;
    static constexpr float kZoomInRise = 300;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;

private:
    engine::Ref<engine::Node> _groupStep3;
    engine::Ref<engine::Node> _interactableStep3;
};
