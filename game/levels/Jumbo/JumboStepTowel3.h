#pragma once
// JumboStepTowel3: the second chance of JumboStepTowel2 (the second towel), with its own tool, card and hand.
// It takes over that step's result when it finishes (so the level skips it after a success); played, it runs
// JumboStepTowel2's Begin and then marks the earlier step successful.

#include "engine/base/Ref.h"
#include "game/levels/Jumbo/JumboStepTowel2.h"

class JumboStepTowel3 : public JumboStepTowel2 {
    ENGINE_COMPONENT(JumboStepTowel3, "JumboStepTowel3")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void OnStepFinish(int stepIndex, bool isShowSuccessFx);

private:
    engine::Ref<JumboStepTowel2> _lastStep;
};
