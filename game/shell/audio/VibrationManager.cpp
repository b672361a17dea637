/*
 * Sends vibration requests to the device, at once or through a delayed tween, if the user record's
 * switch is on. OnInit must run first to take that record; without it both requests do nothing.
 */
#include "game/shell/audio/VibrationManager.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/data/DataManager.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(VibrationManager)

void VibrationManager::OnInit() {
    DataManager* dm = DataManager::Instance();
    _dataUser = dm ? dm->GetData<DataUser>() : nullptr;
    if (!_dataUser) engine::Log::Error("VibrationManager: no user record; vibrations stay off");
}

bool VibrationManager::SwitchOn() const {
    DataUser* user = _dataUser.Get();
    return user && user->HasVibration();
}

void VibrationManager::Vibrate(int milisecond) {
    if (!SwitchOn()) return;
    engine::Log::Info("Vibrate!");
    platform::Device::Vibration().Vibrate(milisecond);
}

engine::TweenHandle VibrationManager::VibrateDelay(int milisecond, float delay, const std::string& tweenId) {
    // The switch is tested here and not in the callback, so turning it off during the delay does
    // not cancel the vibration.
    if (!SwitchOn()) return {};
    engine::TweenHandle call = engine::Tween::DelayedCall(
        delay,
        [milisecond] {
            // Captures only the duration, so the callback does not depend on this manager still
            // existing.
            engine::Log::Info("Vibrate!");
            platform::Device::Vibration().Vibrate(milisecond);
        },
        true);
    if (!tweenId.empty()) call.SetId(tweenId);
    return call;
}
