#pragma once
// MorviTransform::Yellow::ClawStep::ClawStepController: the claw-button step that opens the Yellow
// level. Play runs the intro ("crane1", then "idle2" looping while the claw waits over the head);
// 1.6 s later the start button takes its one tap, and the crane pulls the bolt out ("crane2"):
// claw sound at the tap, off at 0.6 s, vibration and claw sound again at 1.2 s, "idle3" and
// completion at 2.4 s. The zoom-in only scales the container to 0.9 over 0.5 s, so the crane's
// whole path stays on screen.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/dragface/ClawButtonStep.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow::ClawStep {

class ClawStepController : public ClawButtonStep {
    ENGINE_COMPONENT(ClawStepController, "MorviTransform.Yellow.ClawStep.ClawStepController")
public:
    static constexpr float kIntroWait = 1.6f;
    static constexpr float kSoundOff = 0.6f;
    static constexpr float kSecondPull = 0.6f;
    static constexpr float kToIdle = 1.2f;
    static constexpr float kZoomScale = 0.9f;
    static constexpr float kZoomTime = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void ZoomInCharacter() override;

protected:
    void PerformClaw() override;

private:
    engine::Task ShowCraw();
    engine::Task PerformAnimation();

    engine::Ref<MorviSound> _morviSound;
};

}  // namespace MorviTransform::Yellow::ClawStep
