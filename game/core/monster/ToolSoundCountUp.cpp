/*
 * Adds up working time against a limit worked out afresh on each tick; time beyond the limit is
 * discarded, not carried over.
 */
#include "game/core/monster/ToolSoundCountUp.h"

#include "game/core/monster/MonsterStepHelpers.h"

float ToolSoundCountUp::Threshold() const {
    return MonsterStepHelpers::ClipLength(_sound) + _extra;
}

void ToolSoundCountUp::Tick(float deltaTime) {
    _timer += deltaTime;
    if (_timer < Threshold()) return;
    _timer = 0;
    MonsterStepHelpers::PlaySound(_sound);
    if (_vibrate) MonsterStepHelpers::Vibrate();
}
