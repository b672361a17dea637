#pragma once
// MorviTransform::Robot::ClawStep::ClawStepController: the claw-button step that opens the Robot
// level. Play runs the intro ("crane1", then "idle" looping) with the claw sound; 1.333 s later
// the sound stops and the start button takes its one tap (the click sound). From the tap: "crane2"
// at 0 s (then "idle2"), vibration at 1.714 s, claw sound at 1.814 s, the head attached at 2.964 s
// (the wire ends of _goLineHeadList hidden, attach sound), claw sound at 3.164 s, completion at
// 4.533 s. The claw stops before the attach sound plays: both go through the level's one sound
// player, whose stop would cut the attach sound in the frame it starts.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/dragface/ClawButtonStep.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Robot::ClawStep {

class ClawStepController : public ClawButtonStep {
    ENGINE_COMPONENT(ClawStepController, "MorviTransform.Robot.ClawStep.ClawStepController")
public:
    static constexpr float kIntroWait = 1.333f;
    static constexpr float kToVibration = 1.714f;
    static constexpr float kToClaw = 0.1f;
    static constexpr float kToAttach = 1.15f;
    static constexpr float kAfterAttach = 0.2f;
    static constexpr float kToComplete = 1.369f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

protected:
    void OnClickedClaw() override;
    void PerformClaw() override;

private:
    engine::Task ShowCraw();
    engine::Task PerformAnimation();

    engine::Ref<MorviSound> _attachHeadSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<engine::Node> _goClawFront;
    engine::Ref<engine::Node> _goClawOn;
    engine::Ref<engine::Node> _goHeadFront;
    std::vector<engine::Ref<engine::Node>> _goLineHeadList;
};

}  // namespace MorviTransform::Robot::ClawStep
