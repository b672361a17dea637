#pragma once
// NotificationConfig: the kinds of reminder notification, one NotiData each, from a configuration
// file assets/config/<name>.json:
//
//   { "type": "NotificationConfig",
//     "dataList": [ { "channelID": "daily", "channelName": "Daily", "channelDes": "...",
//                     "smallIconName": "icon_0", "largeIconName": "icon_1",
//                     "notiType": "DAILY_12_AM" }, ... ] }
//
// An entry with an unknown notiType or a malformed member is logged at error level and left out;
// a file that is not such an object gives no config (logged).

#include <memory>
#include <string>
#include <vector>

#include "game/services/notifications/NotiData.h"

class NotificationConfig {
public:
    std::vector<NotiData> dataList;

    // The first entry of that kind, or null.
    const NotiData* FindByType(NotiType type) const;

    // Cached for the run; null (logged) when missing or not readable.
    static std::shared_ptr<NotificationConfig> Load(const std::string& name);
    static std::shared_ptr<NotificationConfig> Parse(const std::string& text, const std::string& source);
};
