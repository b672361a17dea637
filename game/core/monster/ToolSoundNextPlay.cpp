/*
 * Compares clock times, so pauses between working moments also count towards the wait.
 */
#include "game/core/monster/ToolSoundNextPlay.h"

#include "game/core/monster/MonsterStepHelpers.h"

void ToolSoundNextPlay::Tick(double now) {
    if (now <= _nextPlayTime) return;
    MonsterStepHelpers::PlaySound(_sound);
    _nextPlayTime = now + MonsterStepHelpers::ClipLength(_sound);
}
