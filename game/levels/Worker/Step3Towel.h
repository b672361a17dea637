#pragma once
// Step3Towel: the Worker level's third step (the towel). Play shows the step's group (the towel
// with its scratch drag and TowelCustom); the wipe's completion, bound in the template to
// OnDoneStep3, completes the step.

#include "game/core/companion/MorviStepCustom.h"

class Step3Towel : public MorviStepCustom {
    ENGINE_COMPONENT(Step3Towel, "Step3Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDoneStep3();
};
