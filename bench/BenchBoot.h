#pragma once
// The headless app's boot for benchmarks that play the real game: the catalogues from the
// shipped assets folder, the device and SDK stand-ins, saved data in the given folder (fresh
// when it is new), as app::AppRunner boots `makeover --headless`; then the frames until the lobby
// shows.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Random.h"
#include "game/autoplay/Autoplay.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceKeys.h"
#include "platform/sdk/Sdk.h"

namespace bench {

// False when the assets cannot be read or the lobby did not show.
inline bool BootToLobby(const std::string& dataDir) {
    engine::Log::SetConsole(false);
    const std::string assets = engine::Assets::ResolveDir();
    if (!engine::Assets::Load(assets)) return false;
    engine::Random::InitState(12345);  // the app's default seed
    platform::DeviceConfig device;
    device.dataDir = dataDir;
    platform::Device::Configure(device);
    engine::Prefs::Open(dataDir);
    platform::SdkConfig sdk;
    sdk.scenarioPath = assets + "/ad-scenario.json";
    platform::Sdk::Configure(sdk);
    platform::DeviceKeys::Bind();
    engine::World::Get().LoadSceneAsync("Init");
    return autoplay::Autoplay::WaitForLobby();
}

// Quits the world and closes the saved data as the app does at exit.
inline void Shutdown() {
    engine::World::Get().Quit();
    if (engine::Prefs::IsOpen()) engine::Prefs::Close();
}

}  // namespace bench
