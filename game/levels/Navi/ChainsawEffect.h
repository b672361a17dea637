#pragma once
// MorviTransform::Navi::ChainsawStep::ChainsawEffect: a falling-bone effect of the chainsaw step
// at a fixed place, filled in the level template: its area (RectEffect), its view (hidden until
// the blade is over the area) and whether it is showing (IsThornFalling).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Navi::ChainsawStep {

struct ChainsawEffect {
    engine::Ref<engine::RectTransform> RectEffect;
    engine::Ref<engine::SkeletonView> SkeletonEffect;
    bool IsThornFalling = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("RectEffect", RectEffect);
        v.Field("SkeletonEffect", SkeletonEffect);
    }
};

}  // namespace MorviTransform::Navi::ChainsawStep
