#pragma once
// MorviTransform::Yellow_2::SyringeStep::SyringeInfor: one injection of the syringe step, filled
// in the level template: the character's injection (PrickAnimationName, paused until the prick
// object is held) and its idle after it, the injection point (RectDetect) and its marker
// (GOCircle), and where the syringe settles (TfStart, turned to Angle degrees, at Scale).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Yellow_2::SyringeStep {

struct SyringeInfor {
    std::string IdleAnimationName;
    std::string PrickAnimationName;
    engine::Ref<engine::RectTransform> RectDetect;
    engine::Ref<engine::RectTransform> TfStart;
    float Angle = 0;
    float Scale = 1;
    engine::Ref<engine::Node> GOCircle;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IdleAnimationName", IdleAnimationName);
        v.Field("PrickAnimationName", PrickAnimationName);
        v.Field("RectDetect", RectDetect);
        v.Field("TfStart", TfStart);
        v.Field("Angle", Angle);
        v.Field("Scale", Scale, 1.0f);
        v.Field("GOCircle", GOCircle);
    }
};

}  // namespace MorviTransform::Yellow_2::SyringeStep
