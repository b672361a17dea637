#pragma once
// MorviTransform::Navi::StrawStep::DirtyObjectInfor: one dirty spot of the straw step, filled in
// the level template: where the straw settles (TfStart) with its scale and z turn, the spot's hit
// rectangle, the character's cleaning animation and the idle after it, the dirty water that grows
// by ScaleIncrease on every "water" event, and the dirt shown on the spot (GoBlackEye).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/levels/Navi/DirtyWater.h"

namespace MorviTransform::Navi::StrawStep {

struct DirtyObjectInfor {
    engine::Ref<engine::RectTransform> TfStart;
    engine::Ref<engine::RectTransform> RectDirty;
    std::string RemoveAnimationName;
    std::string IdleAnimationName;
    float ScaleIncrease = 0;
    float ZAngleRotate = 0;
    float StrawScale = 1;
    engine::Ref<StrawStep::DirtyWater> DirtyWater;
    engine::Ref<engine::Node> GoBlackEye;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TfStart", TfStart);
        v.Field("RectDirty", RectDirty);
        v.Field("RemoveAnimationName", RemoveAnimationName);
        v.Field("IdleAnimationName", IdleAnimationName);
        v.Field("ScaleIncrease", ScaleIncrease);
        v.Field("ZAngleRotate", ZAngleRotate);
        v.Field("StrawScale", StrawScale);
        v.Field("DirtyWater", DirtyWater);
        v.Field("GoBlackEye", GoBlackEye);
    }
};

}  // namespace MorviTransform::Navi::StrawStep
