/*
 * Formats durations, reads the current time as UTC or device local time, and converts between
 * DateTime and whole epoch seconds.
 */
#include "game/framework/TimeUtils.h"

#include <cmath>
#include <cstdio>

#include "platform/device/Device.h"

namespace Framework {

using namespace std::chrono;

std::string TimeUtils::SecondsToTimeString(double seconds) {
    auto total = static_cast<std::int64_t>(std::trunc(seconds));
    // Whole days drop out: 90061 seconds is 25 h 1 min 1 s and gives "01:01:01".
    std::int64_t h = (total / 3600) % 24;
    std::int64_t m = (total / 60) % 60;
    std::int64_t s = total % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
    return buf;
}

DateTime TimeUtils::GetCurrentTime(bool utc) {
    if (utc) return {floor<milliseconds>(system_clock::now()), DateTimeKind::Utc};
    auto now = platform::Device::Clock().Now();
    return DateTime::Make(now.year, now.month, now.day, now.hour, now.minute, now.second, 0,
                          DateTimeKind::Local);
}

milliseconds TimeUtils::GetCurrentTimeSpan(const DateTime& start, bool utc) {
    // Only the raw values are subtracted, so start must be of the kind that utc selects.
    return GetCurrentTime(utc).value - start.value;
}

DateTime TimeUtils::FromEpochTime(std::int64_t s) {
    return {DateTime::Ms{seconds{s}}, DateTimeKind::Utc};
}

std::int64_t TimeUtils::ToEpochTime(const DateTime& date) {
    // Rounds down even before the epoch: -1 ms gives -1, where truncation would give 0.
    return floor<seconds>(date.value).time_since_epoch().count();
}

}  // namespace Framework
