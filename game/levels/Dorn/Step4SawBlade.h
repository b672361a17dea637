#pragma once
// MorviTransform::Dorn::Step4SawBlade: the Dorn level's fourth step (the saw cuts the rusty plate
// off the shoulder). Play shows its group; from its start the step listens to the saw's
// OnCompleteStep: the group hides, ResetPosition runs and the step completes (once). The tap
// zooms the container to 1.1, moves the character to x 0 and raises it by 250; ResetPosition
// brings it to (0, 250) at 1.1.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/levels/Dorn/Sawblade.h"

namespace MorviTransform::Dorn {

class Step4SawBlade : public MorviStepCustom {
    ENGINE_COMPONENT(Step4SawBlade, "MorviTransform.Dorn.Step4SawBlade")
public:
    static constexpr float kZoomScale = 1.1f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void ZoomInCharacter() override;
    void ResetPosition();

private:
    void OnSawDone();

    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Ref<Sawblade> _sawblade;
    bool _isDone = false;
};

}  // namespace MorviTransform::Dorn
