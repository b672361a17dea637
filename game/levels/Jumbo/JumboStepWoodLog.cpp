/*
 * Plays one animation and sets two pairs of sound and vibration against it, all from timers
 * started in Begin.
 */
#include "game/levels/Jumbo/JumboStepWoodLog.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepWoodLog)

using H = MonsterStepHelpers;

void JumboStepWoodLog::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("wood");
    // Both delays count from Begin and not from each other, so the second pair comes 1.8 s after
    // the first.
    After(0.9f, [] {
        H::PlaySound(AudioType::Jumbo_HeadHit);
        H::Vibrate();
    });
    After(2.7f, [] {
        H::PlaySound(AudioType::Cameraman_Skibidi_Up);
        H::Vibrate();
    });
    FinishAfter(5.0f);
}

void JumboStepWoodLog::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"wood"});
}
