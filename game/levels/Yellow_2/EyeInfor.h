#pragma once
// MorviTransform::Yellow_2::MagnifyingGlassStep::EyeInfor: one eye of the magnifying-glass step,
// filled in the level template: the eye's rectangle and marker, its growth animation, the idle
// shown on track 1 while the growth is paused, and the animation played once when it is done.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

struct EyeInfor {
    engine::Ref<engine::RectTransform> RectDetect;
    std::string IdleAnimation;
    std::string IdleAnimationDone;
    std::string ScaleEyeAnimation;
    engine::Ref<engine::Node> GoCircle;

    void Fields(engine::FieldVisitor& v) {
        v.Field("RectDetect", RectDetect);
        v.Field("IdleAnimation", IdleAnimation);
        v.Field("IdleAnimationDone", IdleAnimationDone);
        v.Field("ScaleEyeAnimation", ScaleEyeAnimation);
        v.Field("GoCircle", GoCircle);
    }
};

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
