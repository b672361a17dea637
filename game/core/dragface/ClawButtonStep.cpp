/*
 * Accepts one tap per arming of the claw button. The listener token doubles as the armed flag:
 * zero means a tap is ignored and arming may add a listener.
 */
#include "game/core/dragface/ClawButtonStep.h"

namespace MorviTransform {

void ClawButtonStep::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_btnStartClaw", _btnStartClaw);
    v.Field("_goHandTutorial", _goHandTutorial);
}

void ClawButtonStep::OnDestroy() {
    DisarmClawButton();
    DragInterfaceStep::OnDestroy();
}

void ClawButtonStep::ArmClawButton() {
    if (_goHandTutorial) _goHandTutorial->SetActive(true);
    if (!_btnStartClaw || _clawListener) return;
    _clawListener = _btnStartClaw->onClick.AddListener([this] { OnClickedClaw(); }, this);
}

void ClawButtonStep::OnClickedClaw() {
    if (!_clawListener) return;
    Vibrate(kClickVibration);
    if (_goHandTutorial) _goHandTutorial->SetActive(false);
    // Disarmed before the level's action, so PerformClaw cannot be started twice and may itself
    // arm the button again.
    DisarmClawButton();
    PerformClaw();
}

void ClawButtonStep::DisarmClawButton() {
    if (_clawListener && _btnStartClaw) _btnStartClaw->onClick.RemoveListener(_clawListener);
    _clawListener = 0;
}

}  // namespace MorviTransform
