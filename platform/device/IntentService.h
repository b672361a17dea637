#pragma once
// The Android bridge's intents: start the Wi-Fi settings screen and open a URL (the store page
// "market://details?id=" + application id). On this machine nothing is ever opened.

#include <string>

namespace platform {

class IntentService {
public:
    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";
    static constexpr const char* kViewAction = "android.intent.action.VIEW";
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    virtual ~IntentService() = default;
    // Starts an activity for the intent action "android.settings.WIFI_SETTINGS".
    virtual void OpenWifiSettings() = 0;
    // Opens a URL with the system's viewer (an empty URL is a bad call).
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
