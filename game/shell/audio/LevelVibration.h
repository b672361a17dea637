#pragma once
// Vibrations asked from level code: through the vibration manager (so the saved switch is obeyed),
// and nothing when the game has none (a level built outside the game).
//
//     using LevelVibration::Vibrate;
//     Vibrate(100);

#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace LevelVibration {

inline void Vibrate(int ms) {
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(ms);
}

// After `delay` real seconds, tagged "GAMEPLAY" so it dies with the level.
inline void VibrateDelay(int ms, float delay) {
    if (VibrationManager* vm = VibrationManager::Instance())
        vm->VibrateDelay(ms, delay, GameManager::GAMEPLAY);
}

}  // namespace LevelVibration
