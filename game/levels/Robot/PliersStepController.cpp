/*
 * Gives the carried-wire step its character reactions: a numbered emotion for each connected wire,
 * then a closing animation when the wires are done.
 */
#include "game/levels/Robot/PliersStepController.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::PliersStep {

ENGINE_REGISTER_COMPONENT(PliersStepController)

void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    WireCarryStep::DeclarePlays(plays);
    plays.Animations({"brain", "emo_alkaline_7"});
}

void PliersStepController::Fields(engine::FieldVisitor& v) {
    PliersWireStep::Fields(v);
    v.Field("_emoAnimationName", _emoAnimationName);
    v.Field("_currentEmoIndex", _currentEmoIndex, 1);
}

// With _emoAnimationName "emo" and index 1 this plays "emo1" and queues "brain"; the next wire
// plays "emo2". The index has no upper limit here, so the skeleton needs an emotion for every
// wire.
void PliersStepController::PerformEmoAnimationCharacter() {
    SetCharacter(fmt::format("{0}{1}", _emoAnimationName, _currentEmoIndex), false);
    QueueCharacter("brain", false);
    ++_currentEmoIndex;
}

void PliersStepController::OnWiresDone() {
    SetCharacter("emo_alkaline_7", true);
}

}  // namespace MorviTransform::Robot::PliersStep
