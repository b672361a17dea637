#pragma once
// MorviTransform::Robot::HammerStep::HammerSlamInfor: one blow of the hammer step, in blow order:
// the target (RectSlam), where the hammer snaps before the blow (TfInit), what the blow shows at
// its "sound" event (GOFront), and the slam animation with the loop after it.
//
//   PlayAnimation(view)      track 0: SlamAnimationName once (mix 0), IdleAnimationName queued, looped
//   GetAnimationLength(view) the current track-0 entry's animation end (the slam's length)

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Robot::HammerStep {

struct HammerSlamInfor {
    engine::Ref<engine::RectTransform> RectSlam;
    engine::Ref<engine::RectTransform> TfInit;
    engine::Ref<engine::Node> GOFront;
    std::string SlamAnimationName;
    std::string IdleAnimationName;

    void Fields(engine::FieldVisitor& v) {
        v.Field("RectSlam", RectSlam);
        v.Field("TfInit", TfInit);
        v.Field("GOFront", GOFront);
        v.Field("SlamAnimationName", SlamAnimationName);
        v.Field("IdleAnimationName", IdleAnimationName);
    }

    void PlayAnimation(engine::SkeletonView* skeleton) const;
    float GetAnimationLength(engine::SkeletonView* skeleton) const;
};

}  // namespace MorviTransform::Robot::HammerStep
