#pragma once
// NabnabStepDraw3: the second chance of NabnabStepDraw2 (the second pen stage), with its own tool, card and
// hand. It takes over that step's result when it finishes (so the level skips it after a success); played, it
// runs NabnabStepDraw2's Begin and then marks the earlier step successful.

#include "engine/base/Ref.h"
#include "game/levels/Nabnab/NabnabStepDraw2.h"

class NabnabStepDraw3 : public NabnabStepDraw2 {
    ENGINE_COMPONENT(NabnabStepDraw3, "NabnabStepDraw3")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void OnStepFinish(int stepIndex, bool isShowSuccessFx);

private:
    engine::Ref<NabnabStepDraw2> _lastStep;
};
