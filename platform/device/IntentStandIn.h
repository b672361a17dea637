#pragma once
// The intent stand-in: records every intent (action, data, frame, real time) and logs it; nothing
// is started on the host. In the window each one shows a notice "Opening <what>" on the device's
// notice board (drawn like a toast, but kept apart from the game's toasts so tests of toasts only
// see what the game showed).

#include <string>
#include <vector>

#include "platform/device/IntentService.h"
#include "platform/device/Stamp.h"

namespace platform {

class NoticeBoard;

struct IntentRecord {
    std::string action;  // "android.settings.WIFI_SETTINGS" or "android.intent.action.VIEW"
    std::string data;    // the URL of a view intent, else empty
    Stamp at;
};

class IntentStandIn : public IntentService {
public:
    explicit IntentStandIn(NoticeBoard* notices = nullptr) : _notices(notices) {}

    void OpenWifiSettings() override;
    void OpenUrl(const std::string& url) override;

    const std::vector<IntentRecord>& Records() const { return _records; }
    // The URLs opened, in order.
    std::vector<std::string> Urls() const;
    int WifiSettingsCount() const;

    void Reset() { _records.clear(); }

private:
    void Notice(const std::string& text);
    std::vector<IntentRecord> _records;
    NoticeBoard* _notices;
};

}  // namespace platform
