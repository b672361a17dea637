#pragma once
// MorviTransform::Green::TweezersStep::LipsAdjustmentInfor: one adjustment of the lips, in order:
// where the tweezers settle (TfStart) and are taken after it (TfEnd), their local z angle while
// adjusting, the adjust animation and the loop after it, the target (RectDetect) and the ring
// marking the spot (GOCircle).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Green::TweezersStep {

struct LipsAdjustmentInfor {
    engine::Ref<engine::RectTransform> TfStart;
    engine::Ref<engine::RectTransform> TfEnd;
    float Angle = 0;
    std::string AdjustAnimationName;
    std::string IdleAnimationName;
    engine::Ref<engine::RectTransform> RectDetect;
    engine::Ref<engine::Node> GOCircle;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TfStart", TfStart);
        v.Field("TfEnd", TfEnd);
        v.Field("Angle", Angle);
        v.Field("AdjustAnimationName", AdjustAnimationName);
        v.Field("IdleAnimationName", IdleAnimationName);
        v.Field("RectDetect", RectDetect);
        v.Field("GOCircle", GOCircle);
    }
};

}  // namespace MorviTransform::Green::TweezersStep
