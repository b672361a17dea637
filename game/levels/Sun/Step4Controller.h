#pragma once
// MorviTransform::Sun::Step4Controller: the shower step. Play slides the shower in (with the
// progress bar); when the bubble is clean the shower slides out, the character loops
// "Step_4_idle_no_mud" (mix 0) and the step completes. Neither zoom does anything.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Sun/Shower.h"
#include "game/levels/Sun/SoapBubble.h"

namespace MorviTransform::Sun {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.Sun.Step4Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnClean();

    engine::Ref<Shower> _shower;
    engine::Ref<SoapBubble> _bubble;
};

}  // namespace MorviTransform::Sun
