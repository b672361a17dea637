#pragma once
// Framework::DeviceInfo: device facts from the platform services, and the device identifier
// cached in the preferences store under "didu" (taken once from the platform's unique id, the
// UUID kept in the data folder, and flushed at once so it survives a crash).

#include <string>

namespace Framework {

struct DeviceInfo {
    static constexpr const char* kDeviceIdKey = "didu";

    // Long side / short side of the screen in pixels: at least 2.0 is a tall phone, at most
    // 1.775 a tablet.
    static bool IsTallPhone();
    static bool IsIpad();
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsWebGL = false;
    static constexpr bool IsDevelopment = false;
    static constexpr bool IsNoAds = false;
    static constexpr bool IsTestIAP = false;
    static constexpr bool IsNoTracking = false;

    static bool HasInternet();
    // The device's own IPv4 addresses, joined by ", " (empty when it has none).
    static std::string GetLocalIPAddress();
    static std::string GetUDID();
    static void OpenDeviceWifiSetting();
};

}  // namespace Framework
