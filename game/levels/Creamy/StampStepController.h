#pragma once
// MorviTransform::Creamy::StampStep::StampStepController: the stamp step. The stamp slides in;
// its face over the mouth takes it from the player and it settles on _tfStart in 0.2 s; there the
// step completes (the stamp then leaves).

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/levels/Creamy/StampHandle.h"

namespace MorviTransform::Creamy::StampStep {

class StampStepController : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(StampStepController, "MorviTransform.Creamy.StampStep.StampStepController")
public:
    static constexpr float kSettleTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;

private:
    void OnDrag();

    engine::Ref<StampHandle> _stampHandle;
    engine::Ref<engine::RectTransform> _rectMouth;
    engine::Ref<engine::RectTransform> _tfStart;
};

}  // namespace MorviTransform::Creamy::StampStep
