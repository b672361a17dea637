#pragma once
// NotiData: one kind of notification in NotificationConfig: the channel it is posted on and its
// icons. Titles and bodies are not taken from here (the title is the product name, the body one
// of NotificationManager's contents); the badge, do-not-disturb, light, vibration and explicit id
// settings are kept as configured and not read.

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/notifications/NotiType.h"

class NotiData {
public:
    std::string channelID, channelName, channelDes;
    bool canShowBadge = false, canBypassDnd = false, enableLights = false, enableVibration = false;
    std::vector<std::int64_t> virationPattern;
    int explicitID = 0;
    std::string title, content, group;
    std::string smallIconName, largeIconName;
    ::NotiType notiType = ::NotiType::NONE;

    const std::string& ChannelID() const { return channelID; }
    const std::string& ChannelName() const { return channelName; }
    const std::string& ChannelDes() const { return channelDes; }
    const std::string& Title() const { return title; }
    const std::string& Content() const { return content; }
    const std::string& Group() const { return group; }
    const std::string& SmallIconName() const { return smallIconName; }
    const std::string& LargeIconName() const { return largeIconName; }
    ::NotiType NotiType() const { return notiType; }
};
