/*
 * Forwards animation and skin changes to the spine helper with the step's own monster view, so
 * derived steps need not pass it.
 */
#include "game/core/monster/TimedAnimationStep.h"

#include "engine/base/Log.h"
#include "game/core/anim/SpineHelper.h"

engine::TrackEntry TimedAnimationStep::PlayAnimation(const std::string& animationName, bool loop) {
    return SpineHelper::SpineHelper::SetAnimation(_monsterSpine.Get(), animationName, loop);
}

void TimedAnimationStep::SetSkin(const std::string& skinName) {
    SpineHelper::SpineHelper::SetSkin(_monsterSpine.Get(), skinName);
}
