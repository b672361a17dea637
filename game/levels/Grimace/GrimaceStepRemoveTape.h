#pragma once
// GrimaceStepRemoveTape: the two tapes fly off (1000 units left and right in 0.5 s); at 0.8 s the
// step finishes without the success overlay, so the level goes on 0.5 s later. Its finish hides
// both tapes.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class GrimaceStepRemoveTape : public TimedAnimationStep {
    ENGINE_COMPONENT(GrimaceStepRemoveTape, "GrimaceStepRemoveTape")
public:
    void Fields(engine::FieldVisitor& v) override;
    static constexpr float kTapeDistance = 1000;
    static constexpr float kTapeDuration = 0.5f;
    void Begin() override;
    void Finish() override;
    void PlayRemoveTapeAnimation();

private:
    engine::Task RemoveTapeRoutine();

    engine::Ref<engine::RectTransform> _leftTape;
    engine::Ref<engine::RectTransform> _rightTape;
};
