#pragma once
// MorviTransform::Green::AxeStep::AxeCutInfor: one cut of the axe step, in cutting order: where the
// axe settles for the cut (TfStart), where it is put after it (TfEnd), the cut animation and the
// loop after it, and where the blade must touch (RectDetectCut).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Green::AxeStep {

struct AxeCutInfor {
    engine::Ref<engine::RectTransform> TfStart;
    engine::Ref<engine::RectTransform> TfEnd;
    std::string CutAnimationName;
    std::string IdleAnimationName;
    engine::Ref<engine::RectTransform> RectDetectCut;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TfStart", TfStart);
        v.Field("TfEnd", TfEnd);
        v.Field("CutAnimationName", CutAnimationName);
        v.Field("IdleAnimationName", IdleAnimationName);
        v.Field("RectDetectCut", RectDetectCut);
    }
};

}  // namespace MorviTransform::Green::AxeStep
