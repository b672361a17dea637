#pragma once
// MorviTransform::Black::Step4Cross: the Black level's fourth step. The tap zooms the container to
// 0.95 and leaves the character's height (a relative move of 0, 0.4 s); Play shows the group. The
// cross completes the step.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"

namespace MorviTransform::Black {

class Step4Cross : public StepController {
    ENGINE_COMPONENT(Step4Cross, "MorviTransform.Black.Step4Cross")
public:
    static constexpr float kZoomInScale = 0.95f;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;

private:
    engine::Ref<engine::Node> _groupStep4;
};

}  // namespace MorviTransform::Black
