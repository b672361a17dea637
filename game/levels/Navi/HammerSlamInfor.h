#pragma once
// MorviTransform::Navi::HammerStep::HammerSlamInfor: the hammer step's one target, filled in the
// level template: where the hammer settles (TfStart) and its scale there, the character's slam
// animation and the idle after it, and the target rectangle (RectSlam).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Navi::HammerStep {

struct HammerSlamInfor {
    engine::Ref<engine::RectTransform> TfStart;
    float Scale = 1;
    std::string SlamAnimation;
    std::string IdleAnimation;
    engine::Ref<engine::RectTransform> RectSlam;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TfStart", TfStart);
        v.Field("Scale", Scale);
        v.Field("SlamAnimation", SlamAnimation);
        v.Field("IdleAnimation", IdleAnimation);
        v.Field("RectSlam", RectSlam);
    }
};

}  // namespace MorviTransform::Navi::HammerStep
