#pragma once
// JumboStepCrowbar: one tap on Jumbo's mouth pries it off. The crowbar moves onto its target in
// 0.5 s; then the crowbar sound, a vibration, the crowbar's 45-degree turn and the mouth's 2000-unit
// fall (2 s, on the template's curve); the mouth hides at 3.5 s, the crowbar leaves 1000 units to
// the right and the step finishes at 4 s. The bar is never moved.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class JumboStepCrowbar : public GrellTransformStepController {
    ENGINE_COMPONENT(JumboStepCrowbar, "JumboStepCrowbar")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnMouthClick();

private:
    void PlayTutorial();
    void StopTutorial();
    void PlayPryMouthAnimation();

    engine::Ref<engine::Button> _mouth;
    engine::Ref<engine::RectTransform> _crowBar;
    engine::Ref<engine::RectTransform> _crowBarTarget;
    engine::AnimationCurve _mouthPryAnimationCurve;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialTarget;
    LoopingHand _hand;
};
