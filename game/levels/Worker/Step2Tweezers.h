#pragma once
// Step2Tweezers: the Worker level's second step (the tweezers, five needles). Play shows the
// step's group; the zoom raises the character by 350 (container 0.9, 0.4 s) and, when that rise
// ends, the tweezers slide to their working place and the first hint shows. The tweezers'
// OnDoneStep hides the group, shows the blood, loops "idle8" and completes the step.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/levels/Worker/Tweezers.h"

class Step2Tweezers : public MorviStepCustom {
    ENGINE_COMPONENT(Step2Tweezers, "Step2Tweezers")
public:
    static constexpr float kZoomInRise = 350;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;
    void OnDestroy() override;
    void ZoomInCharacter() override;

private:
    void OnDoneStep2();

    engine::Ref<engine::SkeletonView> _character;
    engine::Ref<MorviTransform::Worker::Tweezers> _tweezers;
    engine::Ref<engine::Node> _blood;
    bool _listening = false;
};
