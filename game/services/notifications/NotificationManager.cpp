/*
 * Plans the reminders for the rest of the month and hands them to the system's notification
 * service. Start registers the channels, compares the saved month with the current one and, when
 * due, starts ScheduleMonth, which asks PlanForDay for each day's kinds and sends each through the
 * two SendNotification overloads. The current date is taken once, in the constructor, and both the
 * month check and the day loop use it. Channels are registered before anything is scheduled on
 * them.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Random.h"
#include "platform/device/Device.h"
#include "platform/sdk/AppServices.h"

ENGINE_REGISTER_COMPONENT(NotificationManager)

engine::Ref<NotificationManager> NotificationManager::instance;
// The static reference would otherwise outlast the world it points into.
static engine::StaticResetRegistrar resetNotifications([] { NotificationManager::instance.Reset(); });

namespace {

constexpr const char* kMonthKey = "monthNoti";
constexpr const char* kYearKey = "YeahNoti";

const NotiDataConfig kWeekend[] = {
    {11, NotiType::WEEKEND_11AM},
    {15, NotiType::WEEKEND_15PM},
    {19, NotiType::WEEKEND_19PM},
    {22, NotiType::WEEKEND_22PM},
};

bool IsWeekend(const platform::LocalDateTime& d) {
    const platform::Weekday w = d.DayOfWeek();
    return w == platform::Weekday::Saturday || w == platform::Weekday::Sunday;
}

platform::NotificationService& Notifications() {
    return platform::AppServices::Notifications();
}

}  // namespace

NotificationManager::NotificationManager() {
    const platform::LocalDateTime now = platform::Device::Clock().Now();
    currentDay = now.day;
    currentMonth = now.month;
    currentYear = now.year;
    dateValue = now;
}

void NotificationManager::Fields(engine::FieldVisitor& v) {
    v.Field("data", _dataName);
    v.Field("contents", contents);
    v.Field("channelId", channelId);
    v.Field("target12am", target12am);
    v.Field("target9pm", target9pm);
}

void NotificationManager::Start() {
    // A duplicate leaves before touching channels or saved keys, so it cannot cancel or repeat the
    // plan of the first instance.
    if (instance && instance.Get() != this) {
        engine::Destroy(NodePtr());
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(NodePtr());
    if (!isInited) RegisterChannels();

    monthNoti = engine::Prefs::GetInt(kMonthKey, 0);
    yearNoti = engine::Prefs::GetInt(kYearKey, 0);
    const bool firstEver = monthNoti == 0 && yearNoti == 0;
    // The year is compared first, so January follows December: saved 12 of 2024 against 1 of 2025
    // is a new month. Saved 5 of 2025 against 3 of 2025 is not.
    const bool newMonth = currentYear > yearNoti || (currentYear == yearNoti && currentMonth > monthNoti);
    if (firstEver || newMonth) engine::StartTask(this, ScheduleMonth());

    if (Notifications().IntentThatOpenedApp()) Notifications().CancelAllDisplayed();
}

void NotificationManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving instance.
    if (instance.Get() == this) instance.Reset();
}

// The returned pointer is owned by `data`. A failed load leaves `data` null, so the next call asks
// NotificationConfig::Load again.
const NotificationConfig* NotificationManager::Config() {
    if (!data) data = NotificationConfig::Load(_dataName);
    return data.get();
}

// Passes one channel per configuration entry, even when entries share an ID. Without a
// configuration isInited stays false, so ScheduleNotification tries again later.
void NotificationManager::RegisterChannels() {
    const NotificationConfig* config = Config();
    if (!config) {
        engine::Log::Errorf("NotificationManager: no notification configuration \"{}\"; no channels",
                            _dataName);
        return;
    }
    std::vector<platform::NotificationChannel> channels;
    for (const auto& d : config->dataList)
        channels.push_back({d.ChannelID(), d.ChannelName(), d.ChannelDes()});
    Notifications().Initialize(channels);
    isInited = true;
}

// Ignores the saved month, so it can be called at any time; the plan replaces the earlier one
// because ScheduleMonth cancels first.
void NotificationManager::ScheduleNotification() {
    if (!isInited) RegisterChannels();
    engine::StartTask(this, ScheduleMonth());
}

std::vector<NotiDataConfig> NotificationManager::PlanForDay(const platform::LocalDateTime& day,
                                                            const platform::LocalDateTime& now) const {
    std::vector<NotiDataConfig> plan;
    const int hour = now.hour;
    // Only the day numbers are compared, which is enough while both dates lie in the same month.
    const bool today = day.day == now.day;
    if (!IsWeekend(day)) {
        // Whole hours are compared, so at 12:30 the noon reminder is already left out and only the
        // evening one is planned. On a weekend day at 15:10 the 15 o'clock entry fails 15 > 15,
        // leaving 19 and 22.
        if (!today || hour < 12) plan.push_back({target12am, NotiType::DAILY_12_AM});
        if (!today || hour < 21) plan.push_back({target9pm, NotiType::DAILY_9_PM});
    } else {
        for (const auto& w : kWeekend)
            if (!today || w.time > hour) plan.push_back(w);
    }
    return plan;
}

// The single suspension point comes after the loop, so the cancelling, the saving and the whole
// plan run without a break in between.
engine::Task NotificationManager::ScheduleMonth() {
    Notifications().CancelAllScheduled();
    const platform::LocalDateTime now = platform::Device::Clock().Now();
    // The month is recorded before any reminder is sent, so later starts in this month plan
    // nothing more, even if the service refuses the reminders.
    monthNoti = currentMonth;
    yearNoti = currentYear;
    engine::Prefs::SetInt(kMonthKey, monthNoti);
    engine::Prefs::SetInt(kYearKey, yearNoti);
    engine::Prefs::Save();

    const int lastDay = platform::LocalDateTime::DaysInMonth(currentYear, currentMonth);
    for (int d = currentDay; d <= lastDay; ++d) {
        auto date = platform::LocalDateTime::Make(currentYear, currentMonth, d);
        if (!date) continue;
        dateValue = *date;
        if (IsWeekend(dateValue))
            engine::Log::Errorf("===date: {}",
                                dateValue.DayOfWeek() == platform::Weekday::Saturday ? "Saturday" : "Sunday");
        // The same `now` serves every day of the loop, so the hour passing during the run cannot
        // change the plan. The offset is counted from currentDay: from day 10, day 12 passes 2.
        for (const NotiDataConfig& n : PlanForDay(dateValue, now))
            SendNotification(n.type, now.AtHourOnDay(d - currentDay, n.time));
    }
    co_await engine::NextFrame(this);
}

void NotificationManager::SendNotification(NotiType notiType, const platform::LocalDateTime& fireTime) {
    const NotificationConfig* config = Config();
    const NotiData* entry = config ? config->FindByType(notiType) : nullptr;
    // A kind missing from the configuration is skipped silently; only missing texts are logged.
    if (!entry) return;
    if (contents.empty()) {
        engine::Log::Errorf("NotificationManager: no notification texts; {} not sent", ToString(notiType));
        return;
    }
    // The empty check above must come first, since an empty list has no index to pick.
    const std::string& body =
        contents[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(contents.size())))];
    SendNotification(platform::Device::App().ProductName(), body, fireTime, std::nullopt, false,
                     entry->ChannelID(), entry->SmallIconName(), entry->LargeIconName());
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const platform::LocalDateTime& deliveryTime,
                                           std::optional<int> badgeNumber, bool reschedule,
                                           const std::string& channel, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    (void)reschedule;  // reminders are never rescheduled by the system
    std::optional<platform::LocalNotification> n = Notifications().CreateNotification();
    if (!n) return;
    n->title = title;
    n->body = body;
    // The parameter is named `channel` here so that channelId still means the member, which is the
    // fallback for an entry without a channel.
    n->group = channel.empty() ? channelId : channel;
    n->deliveryTime = deliveryTime;
    n->smallIcon = smallIcon;
    n->largeIcon = largeIcon;
    if (badgeNumber) n->badgeNumber = badgeNumber;
    // Schedule stands first in the condition, so each reminder is still attempted after a refusal;
    // the flag silences only the repeated message.
    if (!Notifications().Schedule(*n) && !_refusedLogged) {
        _refusedLogged = true;
        engine::Log::Error("Notifications are turned off on this device; reminders are not scheduled");
    }
}

void NotificationManager::CancelPendingNotificationItem(int itemToCancel) {
    Notifications().CancelScheduled(itemToCancel);
}
