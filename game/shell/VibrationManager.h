#pragma once
// VibrationManager: the game-wide entry for device vibrations, always only while the saved
// vibration switch is on. OnInit (called once by the game flow at start-up) takes the user record.

#include <string>

#include "engine/core/Ref.h"
#include "game/shell/DataUser.h"
#include "game/shell/MonoSingleton.h"

class VibrationManager : public MonoSingleton<VibrationManager> {
    ENGINE_COMPONENT(VibrationManager, "VibrationManager")
public:
    void OnInit();
    // When the switch is on: "Vibrate!" at info level, then the device vibrates.
    void Vibrate(int milisecond);
    // When the switch is on at the call: after `delay` real seconds, "Vibrate!" and the device
    // vibrates; the delayed call carries `tweenId` as its tag unless it is empty.
    void VibrateDelay(int milisecond, float delay, const std::string& tweenId = "GAMEPLAY");

private:
    bool SwitchOn() const;
    engine::Ref<DataUser> _dataUser;
};
