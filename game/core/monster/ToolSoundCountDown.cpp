/*
 * Counts two independent timers down; a late frame's overshoot is dropped, so with 0.2 s frames
 * the 0.3 s vibration comes every 0.4 s.
 */
#include "game/core/monster/ToolSoundCountDown.h"

#include "game/core/monster/MonsterStepHelpers.h"

void ToolSoundCountDown::Tick(float deltaTime) {
    _soundTimer -= deltaTime;
    if (_soundTimer <= 0) {
        MonsterStepHelpers::PlaySound(_sound);
        _soundTimer = MonsterStepHelpers::ClipLength(_sound) + _margin;
    }
    _vibrationTimer -= deltaTime;
    if (_vibrationTimer <= 0) {
        MonsterStepHelpers::Vibrate();
        _vibrationTimer = kVibrationInterval;
    }
}
