/*
 * Gives a scratch step its start and end: Begin shows the towel and the card and plays the
 * animation, and Complete puts both away before closing the step.
 */
#include "game/levels/Jumbo/JumboStepTowel2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepTowel2)

using H = MonsterStepHelpers;

void JumboStepTowel2::Begin() {
    GrellTransformStepController::Begin();
    H::SetShown(_tool_.Get(), true);
    ShowCard(true);
    H::PlayAnimation(this, "change");
    PlayTutorial();
}

void JumboStepTowel2::Complete() {
    H::SetShown(_tool_.Get(), false);
    // Done here and not in Finish, so calling Finish directly leaves the card shown.
    ShowCard(false);
    Finish();
}

void JumboStepTowel2::Finish() {
    _done = true;
    H::SetShown(_tool_.Get(), false);
    StopTutorial();
    GrellTransformStepController::Finish();
}

void JumboStepTowel2::DeclarePlays(SkeletonPlays& plays) const {
    ScratchToolStep::DeclarePlays(plays);
    plays.Animations({"change"});
}
