#pragma once
// CameramanStepVest: the vest slides on (to anchored x 0 in 0.5 s) while the toilet moves to
// anchored (0, -735); finishes when the vest's move completes.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/monster/TimedAnimationStep.h"

class CameramanStepVest : public TimedAnimationStep {
    ENGINE_COMPONENT(CameramanStepVest, "CameramanStepVest")
public:
    void Fields(engine::FieldVisitor& v) override;
    static constexpr float kMoveDuration = 0.5f;
    void Begin() override;

private:
    engine::Ref<engine::RectTransform> _vest;
    engine::Ref<engine::RectTransform> _toilet;
};
