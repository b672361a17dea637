#pragma once
// MommyStepMouthAgain: the second chance of MommyStepMouth, with its own effect. It copies the
// earlier step's result when that step finishes and, when played, marks the earlier step and then
// itself successful and changes the mouth as MommyStepMouth does; finishes at 1 s.

#include "engine/base/Ref.h"
#include "game/levels/Mommy/MommyStepMouth.h"

class MommyStepMouthAgain : public MommyStepMouth {
    ENGINE_COMPONENT(MommyStepMouthAgain, "MommyStepMouthAgain")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void OnLastStepFinish(int stepIndex, bool isShowSuccessFx);

private:
    engine::Ref<MommyStepMouth> _lastStep;
};
