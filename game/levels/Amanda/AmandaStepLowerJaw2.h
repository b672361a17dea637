#pragma once
// AmandaStepLowerJaw2: the second chance of AmandaStepLowerJaw. It copies the earlier step's result
// when that step finishes (so the level skips it after a success) and, when played, marks both
// successful, hides the broken jaw AmandaStepHammer may have shown and plays "door3": the door
// sound at 1 s, the repaired jaw at 3.5 s, the finish at 6 s. A skip hides the broken jaw too.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"
#include "game/levels/Amanda/AmandaStepLowerJaw.h"

class AmandaStepLowerJaw2 : public TimedAnimationStep {
    ENGINE_COMPONENT(AmandaStepLowerJaw2, "AmandaStepLowerJaw2")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void Skip() override;
    void OnLastStepComplete(int stepIndex, bool isShowSuccessFx);

private:
    engine::Task LowerJawRoutine();

    engine::Ref<AmandaStepLowerJaw> _lastStep;
    engine::Ref<engine::RectTransform> _lowerJawMonster;
    engine::Ref<engine::RectTransform> _lowerJawNormal;
};
