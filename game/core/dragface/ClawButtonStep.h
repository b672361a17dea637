#pragma once
// MorviTransform::ClawButtonStep: the claw-button step. The player taps one start button of the
// level template and the crane takes something off (or brings something to) the character. The
// step only adds and removes the button's click listener, never shows or hides the button:
//
//   ArmClawButton   shows the hand pointing at the button and adds OnClickedClaw (once).
//   OnClickedClaw   vibrates 100 ms, hides the hand, removes the listener (further taps do
//                   nothing), then PerformClaw, the level's own timeline.
//
// A tap before ArmClawButton (during the intro) reaches no listener. The step has no tool.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/core/dragface/DragInterfaceStep.h"

namespace MorviTransform {

class ClawButtonStep : public DragInterfaceStep {
    ENGINE_COMPONENT(ClawButtonStep, "MorviTransform.ClawButtonStep")
public:
    static constexpr int kClickVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    bool IsClawArmed() const { return _clawListener != 0; }

protected:
    void ArmClawButton();
    virtual void OnClickedClaw();
    // The level's timeline after the accepted tap.
    virtual void PerformClaw() = 0;

    engine::Ref<engine::Button> _btnStartClaw;
    engine::Ref<engine::Node> _goHandTutorial;

private:
    void DisarmClawButton();

    engine::EventToken _clawListener = 0;
};

}  // namespace MorviTransform
