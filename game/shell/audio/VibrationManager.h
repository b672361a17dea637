#pragma once
// VibrationManager: the game-wide entry for device vibrations, always only while the saved
// vibration switch of the user record is on. OnInit (called once by the game flow at start-up,
// before any vibration) takes the user record.
//
//   Vibrate(ms)                  switch on: "Vibrate!" at info level, then the device vibrates.
//   VibrateDelay(ms, delay, id)  switch on at the call: after `delay` real seconds (the time scale
//                                does not stretch it), "Vibrate!" and the device vibrates. The
//                                delayed call carries `tweenId` as its tag ("GAMEPLAY" by default,
//                                so it dies with the level); an empty id leaves it untagged.
// The switch is tested once, when the request is made. Before OnInit there is no record to test:
// nothing vibrates.

#include <string>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/flow/GameManager.h"

class VibrationManager : public MonoSingleton<VibrationManager> {
    ENGINE_COMPONENT(VibrationManager, "VibrationManager")
public:
    void OnInit();
    void Vibrate(int milisecond);
    // Returns the delayed call (inactive when the switch was off).
    engine::TweenHandle VibrateDelay(int milisecond, float delay,
                                     const std::string& tweenId = GameManager::GAMEPLAY);

private:
    bool SwitchOn() const;
    engine::Ref<DataUser> _dataUser;
};
