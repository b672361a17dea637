/*
 * Answers questions about the device by asking the platform services. The identifier is looked up
 * in memory first, then in the preferences, then on the platform, and a later source fills the
 * earlier ones.
 */
#include "game/framework/device/DeviceInfo.h"

#include <algorithm>

#include "engine/base/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "platform/device/Device.h"

namespace Framework {

namespace {
// Dividing the longer side by the shorter makes orientation irrelevant: 1080x2400 and 2400x1080
// both give about 2.22. A zero side yields 0 instead of a division by zero.
double Ratio() {
    auto& app = platform::Device::App();
    double w = app.ScreenWidth(), h = app.ScreenHeight();
    double lo = std::min(w, h), hi = std::max(w, h);
    return lo > 0 ? hi / lo : 0;
}
std::string& CachedId() {
    static std::string id;
    return id;
}
// Drops only the copy in memory; the next GetUDID reads the preferences again.
engine::StaticResetRegistrar resetId([] { CachedId().clear(); });
}  // namespace

bool DeviceInfo::IsTallPhone() {
    return Ratio() >= 2.0;
}
bool DeviceInfo::IsIpad() {
    return Ratio() <= 1.775;
}
bool DeviceInfo::HasInternet() {
    return platform::Device::Network().HasInternet();
}

std::string DeviceInfo::GetLocalIPAddress() {
    std::string out;
    for (const auto& a : platform::Device::App().LocalIPv4Addresses()) out += (out.empty() ? "" : ", ") + a;
    return out;
}

std::string DeviceInfo::GetUDID() {
    std::string& id = CachedId();
    if (!id.empty()) return id;
    id = engine::Prefs::GetString(kDeviceIdKey);
    if (id.empty()) {
        id = platform::Device::App().DeviceUniqueIdentifier();
        engine::Prefs::SetString(kDeviceIdKey, id);
        engine::Prefs::Save();
    }
    return id;
}

void DeviceInfo::OpenDeviceWifiSetting() {
    platform::Device::Intents().OpenWifiSettings();
}

}  // namespace Framework
