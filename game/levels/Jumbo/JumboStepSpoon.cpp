/*
 * Plays one skeleton animation and hangs a sound and the end of the step on timers started in
 * Begin.
 */
#include "game/levels/Jumbo/JumboStepSpoon.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepSpoon)

using H = MonsterStepHelpers;

void JumboStepSpoon::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("spoon");
    After(0.3f, [] { H::PlaySound(AudioType::Jumbo_Spoon); });
    FinishAfter(5.0f);
}

void JumboStepSpoon::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    // Keep this name the same as in Begin.
    plays.Animations({"spoon"});
}
