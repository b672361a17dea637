#pragma once
// NotificationManager: local reminder notifications for the rest of the current month, scheduled
// once per calendar month on the device. Kept across scene loads; one instance (a second one
// destroys its object).
//
// When it starts: the channels of `data` are registered once; the month schedule runs when the
// keys "monthNoti" / "YeahNoti" are both 0 (absent), or the current year is later, or the same
// year and the month is later; otherwise this start schedules nothing and the earlier reminders
// stay with the system (a clock set back to an earlier year leaves them alone). An app opened by
// tapping a reminder clears the reminders still displayed.
//
// Month schedule: everything scheduled earlier is cancelled, the keys are written, and from today
// to the last day of the month: today's weekday gets 12:00 and 21:00 when before noon, only 21:00
// before 21:00, none after; today's weekend day gets the weekend hours (11, 15, 19, 22) still
// ahead; later weekdays get 12:00 (DAILY_12_AM) and 21:00 (DAILY_9_PM); later Saturdays and
// Sundays all four weekend hours. Each fires on the full hour of its day.
//
// Each notification: the entry of its kind in `data` (none: not sent), a body picked uniformly
// from `contents`, the product name as title, the entry's channel (or `channelId` when it names
// none) and icons. A system that refuses notifications is logged once and the game goes on.
//
// Data: "data" names the configuration asset (assets/config/<data>.json, NotificationConfig);
// "contents" holds the bodies.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/services/notifications/NotiDataConfig.h"
#include "game/services/notifications/NotificationConfig.h"
#include "platform/device/LocalDateTime.h"

class NotificationManager : public engine::Component {
    ENGINE_COMPONENT(NotificationManager, "NotificationManager")
public:
    static engine::Ref<NotificationManager> instance;

    // The kinds of notification; loaded from assets/config/<_dataName>.json when it starts unless
    // already set.
    std::shared_ptr<NotificationConfig> data;
    std::vector<std::string> contents;
    bool isInited = false;
    std::string channelId = "default_channel";
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    int currentDay = 0, currentMonth = 0, currentYear = 0;
    platform::LocalDateTime dateValue;

    NotificationManager();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // With the kind's entry of the configuration, a random body and the product name as title.
    void SendNotification(NotiType notiType, const platform::LocalDateTime& fireTime);
    void SendNotification(const std::string& title, const std::string& body,
                          const platform::LocalDateTime& deliveryTime, std::optional<int> badgeNumber,
                          bool reschedule, const std::string& channelId, const std::string& smallIcon,
                          const std::string& largeIcon);
    // Registers the channels when needed and starts the month schedule.
    void ScheduleNotification();
    void CancelPendingNotificationItem(int itemToCancel);

    // The notifications one day gets, in firing order, for the day `day` of `currentMonth` when
    // now is `now` (the rule of the month schedule).
    std::vector<NotiDataConfig> PlanForDay(const platform::LocalDateTime& day,
                                           const platform::LocalDateTime& now) const;

private:
    void RegisterChannels();
    engine::Task ScheduleMonth();
    const NotificationConfig* Config();

    std::string _dataName = "NotificationConfig";
    bool _refusedLogged = false;
};
