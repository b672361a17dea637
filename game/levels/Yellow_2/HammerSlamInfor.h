#pragma once
// MorviTransform::Yellow_2::HammerStep::HammerSlamInfor: one blow of the hammer step, filled in
// the level template: the character's slam and the idle after it, the target (RectSlam) and its
// marker (GOCircle), where the hammer settles (TfStart, turned to Angle degrees) and where it
// shows again for the next blow (TfEnd).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Yellow_2::HammerStep {

struct HammerSlamInfor {
    std::string AnimationSlamName;
    std::string AnimationIdleName;
    engine::Ref<engine::RectTransform> RectSlam;
    engine::Ref<engine::Node> GOCircle;
    engine::Ref<engine::RectTransform> TfStart;
    engine::Ref<engine::RectTransform> TfEnd;
    float Angle = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("AnimationSlamName", AnimationSlamName);
        v.Field("AnimationIdleName", AnimationIdleName);
        v.Field("RectSlam", RectSlam);
        v.Field("GOCircle", GOCircle);
        v.Field("TfStart", TfStart);
        v.Field("TfEnd", TfEnd);
        v.Field("Angle", Angle);
    }
};

}  // namespace MorviTransform::Yellow_2::HammerStep
