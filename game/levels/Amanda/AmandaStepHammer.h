#pragma once
// AmandaStepHammer: three hammer blows on the right shoulder, then three on the left. Each tap
// hides the tapped hitbox and plays its animation with a fixed progress (15, 30, 50, 65, 80, 100);
// the first two blows of a side sound at 0.5 s and vibrate (direct) at 0.55 s and offer the same
// hitbox again after 1.1 s; the third spins the hammer, vibrates at 2.2 s and after 4.5 s switches
// to the left shoulder or finishes. On the first right blow the monster's own lower jaw shows when
// the lower-jaw step has not succeeded.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/levels/Amanda/AmandaStepLowerJaw.h"

class AmandaStepHammer : public GrellTransformStepController {
    ENGINE_COMPONENT(AmandaStepHammer, "AmandaStepHammer")
public:
    enum class Side { Left = 0, Right = 1 };

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void Finish() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void HandleRightShoulderClick();
    void HandleLeftShoulderClick();

private:
    void SwitchShoulder(Side side);
    void PlayTutorial();
    void StopTutorial();
    engine::Task BreakRightShoulder(int step);
    engine::Task BreakLeftShoulder(int step);
    engine::Task Break(Side side, int step);

    engine::Ref<AmandaStepLowerJaw> _stepLowerJaw;
    engine::Ref<engine::Image> _lowerJawMonster;
    engine::Ref<engine::Button> _rightShoulderHitbox;
    engine::Ref<engine::Button> _leftShoulderHitbox;
    engine::Ref<engine::RectTransform> _lefHandTutor;
    engine::Ref<engine::RectTransform> _rightHandTutor;
    Side _currentSide = Side::Right;
    int _currentStep = 0;
    LoopingHand _leftHand;
    LoopingHand _rightHand;
};
