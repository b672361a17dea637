#pragma once
// MorviTransform::Sun::Step3Controller: the sponge step. Play slides the sponge in; when every
// bubble has been sponged the dirt hides, the character loops "Step_4_idle_no_mud" and the step
// completes. Neither zoom does anything.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Sun/Sponge.h"

namespace MorviTransform::Sun {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.Sun.Step3Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnCompleted();

    engine::Ref<engine::Node> _dirt;
    engine::Ref<Sponge> _sponge;
};

}  // namespace MorviTransform::Sun
