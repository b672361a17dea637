#pragma once
// MorviTransform::Dorn::Step1Fire: the Dorn level's first step (the extinguisher on the burning
// head). Play shows its group; the extinguisher's OnCompleteStep is bound in the template to
// CompleteStep and ResetPosition. The tap keeps the container at 1.0 and moves the character by
// (-300, +300), so the burning head comes to the middle; ResetPosition brings it to (150, 300).

#include "game/core/companion/MorviStepCustom.h"

namespace MorviTransform::Dorn {

class Step1Fire : public MorviStepCustom {
    ENGINE_COMPONENT(Step1Fire, "MorviTransform.Dorn.Step1Fire")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void ResetPosition();
};

}  // namespace MorviTransform::Dorn
