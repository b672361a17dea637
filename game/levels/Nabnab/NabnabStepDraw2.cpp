/*
 * Continues the colouring from half progress: Begin shows the pen and hint but no card, and
 * OnDrawComplete stops the work and hides the card before Finish puts the pen away.
 */
#include "game/levels/Nabnab/NabnabStepDraw2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepDraw2)

using H = MonsterStepHelpers;

void NabnabStepDraw2::Begin() {
    GrellTransformStepController::Begin();
    H::SetShown(_tool_.Get(), true);
    SetProgress(50);
    PlayTutorial();
}

void NabnabStepDraw2::OnDrawComplete() {
    StopWork();
    ShowCard(false);
    Finish();
}

void NabnabStepDraw2::Finish() {
    _done = true;
    H::SetShown(_tool_.Get(), false);
    StopTutorial();
    GrellTransformStepController::Finish();
}
