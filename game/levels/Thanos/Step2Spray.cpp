/*
 * Ties the spray tool to the step: Start subscribes OnDoneSpray to the tool's event, and that
 * handler hides the hint and the group before it completes the step. _listening keeps a repeated
 * Start from subscribing twice.
 */
#include "game/levels/Thanos/Step2Spray.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Thanos {

ENGINE_REGISTER_COMPONENT(Step2Spray)

void Step2Spray::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_charaterThanos", _charaterThanos);
    v.Field("_sprayTool", _sprayTool);
    v.Field("_circleTutorial", _circleTutorial);
    v.Method("OnDoneSpray", &Step2Spray::OnDoneSpray);
}

void Step2Spray::Start() {
    if (!_sprayTool || _listening) return;
    _listening = true;
    _sprayTool->OnDoneStepSpray.Add(this, &Step2Spray::OnDoneSpray);
}

void Step2Spray::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    // The spray plays these on the level's character.
    plays.Animations({"idle", "idle2", "cold", "cold2", "idle3"});
}

void Step2Spray::OnDoneSpray() {
    // The handler can be reached through the event and through its registered name; the first call
    // wins and the step completes once.
    if (_done) return;
    _done = true;
    if (_circleTutorial) _circleTutorial->SetActive(false);
    if (_groupStep) _groupStep->SetActive(false);
    CompleteStep();
}

}  // namespace MorviTransform::Thanos
