#pragma once
// The local-notification stand-in: keeps what is scheduled as the operating system would and
// records every call. Each frame (the services' frame hook) the notifications whose delivery time
// the device clock has reached are displayed: moved to Displayed() and, in the window, posted as a
// device notice "<title>: <body>" (the toast-like banner of a notification).
//
// Switches for tests: SetPermissionGranted(false) makes Schedule refuse; OpenAppFrom(id) makes the
// app look opened by tapping that notification.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Stamp.h"
#include "platform/sdk/NotificationService.h"

namespace platform {

class NoticeBoard;

struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
};

struct NotificationCall {
    std::string
        name;  // "Initialize", "Schedule", "CancelAllScheduled", "CancelScheduled", "CancelAllDisplayed"
    int id = 0;
    Stamp at;
};

class NotificationStandIn : public NotificationService {
public:
    explicit NotificationStandIn(NoticeBoard* notices = nullptr) : _notices(notices) {}

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<LocalNotification> CreateNotification() override;
    std::optional<int> Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelScheduled(int id) override;
    std::optional<int> IntentThatOpenedApp() const override { return _openedFrom; }
    void CancelAllDisplayed() override;

    void SetPermissionGranted(bool granted) { _granted = granted; }
    void OpenAppFrom(std::optional<int> id) { _openedFrom = id; }

    bool IsInitialized() const { return _initialized; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // Scheduled and not yet delivered, by delivery time (then identifier).
    std::vector<ScheduledNotification> Scheduled() const;
    const std::vector<ScheduledNotification>& Displayed() const { return _displayed; }
    const std::vector<NotificationCall>& Calls() const { return _calls; }
    int Count(const std::string& name) const;

    // Displays what is due at `now`.
    void Deliver(const LocalDateTime& now);
    void Reset();

private:
    NoticeBoard* _notices;
    bool _initialized = false;
    bool _granted = true;
    std::optional<int> _openedFrom;
    int _nextId = 1;
    std::vector<NotificationChannel> _channels;
    std::map<int, ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _displayed;
    std::vector<NotificationCall> _calls;
};

}  // namespace platform
