#pragma once
// MorviTransform::Grey::RemoveEyeStep::EyeInfor: one eye of the remove-eye step, filled in the
// level template: which eye (State), where the crowbar's tip takes it (RectEyeDetect), the eye
// coming out (RemoveEyeAnimationName: "step_10_eyeR" or "step_10_eyeL") and the loop after it
// (IdleAnimationName).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Grey::RemoveEyeStep {

enum class EyeRemoveState { Right_Eye = 0, Left_Eye = 1 };

struct EyeInfor {
    EyeRemoveState State = EyeRemoveState::Right_Eye;
    engine::Ref<engine::RectTransform> RectEyeDetect;
    std::string IdleAnimationName;
    std::string RemoveEyeAnimationName;

    void Fields(engine::FieldVisitor& v) {
        v.Field("State", State);
        v.Field("RectEyeDetect", RectEyeDetect);
        v.Field("IdleAnimationName", IdleAnimationName);
        v.Field("RemoveEyeAnimationName", RemoveEyeAnimationName);
    }
};

}  // namespace MorviTransform::Grey::RemoveEyeStep

ENGINE_ENUM(MorviTransform::Grey::RemoveEyeStep::EyeRemoveState, {"Right_Eye", 0}, {"Left_Eye", 1});
