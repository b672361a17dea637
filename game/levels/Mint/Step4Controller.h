#pragma once
// MorviTransform::Mint::Step4Controller: the iron-on-the-mouth step. Play slides the iron in; when
// the mouth card completes, the iron leaves, the card hides, the character loops "idle7" and the
// step completes at once.

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mint/Iron.h"

namespace MorviTransform::Mint {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.Mint.Step4Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnMouthComplete();

    engine::Ref<Iron> _iron;
    engine::Ref<ScratchCardTool> _mouth;  // the iron's card
};

}  // namespace MorviTransform::Mint
