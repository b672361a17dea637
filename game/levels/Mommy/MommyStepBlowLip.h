#pragma once
// MommyStepBlowLip: two taps on the blower. Each tap blocks the blower, plays the blow sound six
// times (0.5 s, then every 0.3 s to 2.0 s) and sets the bar to 50 per tap; after the first
// ("blow_lip") the blower is free again 3 s later, after the second ("blow_lip2") the step
// finishes 6 s later. The tap count is not reset by Begin.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class MommyStepBlowLip : public GrellTransformStepController {
    ENGINE_COMPONENT(MommyStepBlowLip, "MommyStepBlowLip")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    void Finish() override;

    void OnBlowerClick();

private:
    void PlayTutorial();
    void StopTutorial();
    void NextStep();

    engine::Ref<engine::Button> _blower;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    int _currentStep = 0;
    LoopingHand _hand;
};
