#pragma once
// MorviTransform::Mix1::Step4Controller: the hair-tonic step. Play slides the bowl in; when the
// bowl reports the new hair fully grown the character loops "idle7" (mix 0, the new hair on) and
// the step ends at once.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mix1/Bowl.h"

namespace MorviTransform::Mix1 {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.Mix1.Step4Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnBowlCompleted();

    engine::Ref<Bowl> _bowl;
};

}  // namespace MorviTransform::Mix1
