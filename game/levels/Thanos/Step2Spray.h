#pragma once
// MorviTransform::Thanos::Step2Spray: the Thanos level's second step (the eye spray, SprayTool).
// Play shows the group; when the spray reports the eye done (OnDoneStepSpray), the hint circle and
// the group hide and the step completes.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/levels/Thanos/SprayTool.h"

namespace MorviTransform::Thanos {

class Step2Spray : public MorviStepCustom {
    ENGINE_COMPONENT(Step2Spray, "MorviTransform.Thanos.Step2Spray")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnDoneSpray();

private:
    engine::Ref<engine::SkeletonView> _charaterThanos;  // not read
    engine::Ref<SprayTool> _sprayTool;
    engine::Ref<engine::Node> _circleTutorial;
    bool _listening = false;
    bool _done = false;
};

}  // namespace MorviTransform::Thanos
