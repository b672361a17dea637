/*
 * Starts the "transformer" animation and schedules the paint sound and the finish together, both
 * counted from Begin, so 3.2 s remain after the sound.
 */
#include "game/levels/Huggy/HuggyStepPaintBucket.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(HuggyStepPaintBucket)

using H = MonsterStepHelpers;

void HuggyStepPaintBucket::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("transformer");
    After(0.3f, [] { H::PlaySound(AudioType::Huggy_Paint); });
    FinishAfter(3.5f);
}

void HuggyStepPaintBucket::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"transformer"});
}
