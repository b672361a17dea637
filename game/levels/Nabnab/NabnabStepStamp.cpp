/*
 * Begin sets two timers from the same moment, so the finish comes 3.9 s after the sound.
 */
#include "game/levels/Nabnab/NabnabStepStamp.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepStamp)

using H = MonsterStepHelpers;

void NabnabStepStamp::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("stamp");
    After(0.6f, [] { H::PlayOnceShot(AudioType::Nabnab_Stamp); });
    FinishAfter(4.5f);
}

void NabnabStepStamp::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    // Must list the name that Begin plays.
    plays.Animations({"stamp"});
}
