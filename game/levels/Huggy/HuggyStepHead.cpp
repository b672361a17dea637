/*
 * Starts the "head" animation and schedules the blow and the finish together, both counted from
 * Begin, so the step ends 1.5 s after the hit.
 */
#include "game/levels/Huggy/HuggyStepHead.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(HuggyStepHead)

using H = MonsterStepHelpers;

void HuggyStepHead::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("head");
    After(1.0f, [] {
        H::Vibrate();
        H::PlaySound(AudioType::Huggy_Metal_Hit);
    });
    FinishAfter(2.5f);
}

void HuggyStepHead::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"head"});
}
