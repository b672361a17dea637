#pragma once
// MorviTransform::Yellow_2::SlingshotStep::SlingshotInfor: one shot of the slingshot step, filled
// in the level template: the character's animations for the slingshot moving in, waiting and
// shooting (the names' spelling is the template's).

#include <string>

#include "engine/core/Fields.h"

namespace MorviTransform::Yellow_2::SlingshotStep {

struct SlingshotInfor {
    std::string MoveInAnimaiton;
    std::string IdleAnimation;
    std::string ShotAnimation;

    void Fields(engine::FieldVisitor& v) {
        v.Field("MoveInAnimaiton", MoveInAnimaiton);
        v.Field("IdleAnimation", IdleAnimation);
        v.Field("ShotAnimation", ShotAnimation);
    }
};

}  // namespace MorviTransform::Yellow_2::SlingshotStep
