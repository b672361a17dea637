/*
 * Holds scheduled notifications by identifier until Deliver is given a time that reaches them,
 * then moves them to the displayed list. Initialize must come first, since CreateNotification and
 * Schedule return nothing without it. Schedule and the cancel calls are logged with a time stamp,
 * and Count searches that log by name.
 */
#include "platform/sdk/NotificationStandIn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/device/NoticeBoard.h"

namespace platform {

void NotificationStandIn::Initialize(const std::vector<NotificationChannel>& channels) {
    _calls.push_back({"Initialize", 0, Stamp::Now()});
    _channels = channels;
    _initialized = true;
}

std::optional<LocalNotification> NotificationStandIn::CreateNotification() {
    if (!_initialized) return std::nullopt;
    return LocalNotification{};
}

std::optional<int> NotificationStandIn::Schedule(const LocalNotification& notification) {
    // A refused call is still logged, with id 0, which no real notification has because numbering
    // starts at 1. It uses up no identifier.
    if (!_initialized || !_granted) {
        _calls.push_back({"Schedule", 0, Stamp::Now()});
        return std::nullopt;
    }
    const int id = _nextId++;
    _calls.push_back({"Schedule", id, Stamp::Now()});
    _scheduled[id] = {id, notification};
    return id;
}

void NotificationStandIn::CancelAllScheduled() {
    _calls.push_back({"CancelAllScheduled", 0, Stamp::Now()});
    _scheduled.clear();
}

void NotificationStandIn::CancelScheduled(int id) {
    _calls.push_back({"CancelScheduled", id, Stamp::Now()});
    _scheduled.erase(id);
}

void NotificationStandIn::CancelAllDisplayed() {
    _calls.push_back({"CancelAllDisplayed", 0, Stamp::Now()});
    _displayed.clear();
}

std::vector<ScheduledNotification> NotificationStandIn::Scheduled() const {
    std::vector<ScheduledNotification> out;
    for (const auto& [id, s] : _scheduled) out.push_back(s);
    // The map yields identifiers in rising order and the stable sort keeps that order for equal
    // times: 1 at 10:00, 2 at 09:00 and 3 at 10:00 come out as 2, 1, 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScheduledNotification& a, const ScheduledNotification& b) {
                         return a.notification.deliveryTime < b.notification.deliveryTime;
                     });
    return out;
}

int NotificationStandIn::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                          [&](const NotificationCall& c) { return c.name == name; }));
}

// Notifications due in the same call are shown by identifier, not by delivery time.
void NotificationStandIn::Deliver(const LocalDateTime& now) {
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (it->second.notification.deliveryTime <= now) {
            const auto& n = it->second.notification;
            engine::Log::Infof("Notification shown: {}: {}", n.title, n.body);
            if (_notices) _notices->Post(n.title + ": " + n.body);
            // Copy before erasing, since `n` and the iterator both point into the map entry.
            _displayed.push_back(it->second);
            it = _scheduled.erase(it);
        } else {
            ++it;
        }
    }
}

void NotificationStandIn::Reset() {
    _initialized = false;
    _granted = true;
    _openedFrom.reset();
    _nextId = 1;
    _channels.clear();
    _scheduled.clear();
    _displayed.clear();
    _calls.clear();
}

}  // namespace platform
