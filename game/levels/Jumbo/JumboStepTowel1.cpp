/*
 * Supplies the start and the end of a scratch step built on ScratchToolStep; Complete and
 * OnHaftBodyClean both lead to Finish.
 */
#include "game/levels/Jumbo/JumboStepTowel1.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepTowel1)

using H = MonsterStepHelpers;

void JumboStepTowel1::Begin() {
    GrellTransformStepController::Begin();
    H::SetShown(_tool_.Get(), true);
    ShowCard(true);
    PlayTutorial();
    PlayChangeNextFrame();
}

void JumboStepTowel1::Complete() {
    H::SetShown(_tool_.Get(), false);
    Finish();
}

void JumboStepTowel1::OnHaftBodyClean() {
    Complete();
}

void JumboStepTowel1::Finish() {
    _done = true;
    StopTutorial();
    // Complete has already hidden the towel, but a direct call to Finish must not leave it on
    // screen either.
    H::SetShown(_tool_.Get(), false);
    SetInput(false);
    GrellTransformStepController::Finish();
}

void JumboStepTowel1::DeclarePlays(SkeletonPlays& plays) const {
    ScratchToolStep::DeclarePlays(plays);
    plays.Animations({"change"});
}
