#pragma once
// Local notifications: the local-notifications manager (initialise with channels, create a
// notification, schedule it, cancel all scheduled, cancel one) and the notification centre (the
// notification whose tap opened the app, cancel every displayed notification).

#include <optional>
#include <string>
#include <vector>

#include "platform/device/LocalDateTime.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string body;
    std::string group;  // the channel it is posted on
    LocalDateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A fresh notification to fill in; none when the manager cannot post (not initialised).
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // Schedules it; returns its identifier, or std::nullopt when the system refused it (the player
    // turned notifications off).
    virtual std::optional<int> Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelScheduled(int id) = 0;

    // ---- the notification centre ----
    // The identifier of the notification whose tap opened the app, if it was opened so.
    virtual std::optional<int> IntentThatOpenedApp() const = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform
