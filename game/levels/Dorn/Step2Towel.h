#pragma once
// MorviTransform::Dorn::Step2Towel: the Dorn level's second step (the towel wipes the soot off the
// face). Play shows its group; the towel's OnScratchComplete is bound in the template to
// CompleteStep and ResetPosition. The tap keeps the container at 1.0, moves the character to x 0
// and raises it by 300; ResetPosition brings it to (150, 250).

#include "game/core/companion/MorviStepCustom.h"

namespace MorviTransform::Dorn {

class Step2Towel : public MorviStepCustom {
    ENGINE_COMPONENT(Step2Towel, "MorviTransform.Dorn.Step2Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void ResetPosition();
};

}  // namespace MorviTransform::Dorn
