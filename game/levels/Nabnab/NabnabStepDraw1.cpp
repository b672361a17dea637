/*
 * Starts the pen colouring and hands it on: Begin shows card, pen and hint, and completion goes
 * straight to Finish.
 */
#include "game/levels/Nabnab/NabnabStepDraw1.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepDraw1)

using H = MonsterStepHelpers;

void NabnabStepDraw1::Begin() {
    GrellTransformStepController::Begin();
    ShowCard(true);
    H::SetShown(_tool_.Get(), true);
    PlayTutorial();
    PlayChangeNextFrame();
}

// The card is deliberately not hidden, because NabnabStepDraw2 begins without showing one.
void NabnabStepDraw1::Finish() {
    _done = true;
    StopWork();
    H::SetShown(_tool_.Get(), false);
    StopTutorial();
    GrellTransformStepController::Finish();
}

void NabnabStepDraw1::DeclarePlays(SkeletonPlays& plays) const {
    ScratchToolStep::DeclarePlays(plays);
    plays.Animations({"change"});
}
