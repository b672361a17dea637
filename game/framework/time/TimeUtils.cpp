#include "game/framework/time/TimeUtils.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "platform/device/Device.h"

namespace Framework {

using namespace std::chrono;

namespace {
// "{0:00}" of a whole number: at least two digits, a minus sign in front of a negative one.
std::string TwoDigits(std::int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s%02lld", v < 0 ? "-" : "", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}
}  // namespace

std::string TimeUtils::SecondsToTimeString(double seconds) {
    const double whole = std::trunc(seconds);
    // 2^63: the first whole number a 64-bit count cannot hold.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(whole) || whole >= kLimit || whole <= -kLimit) {
        engine::Log::Errorf("SecondsToTimeString: {} seconds cannot be shown; 00:00:00 instead", seconds);
        return "00:00:00";
    }
    const auto total = static_cast<std::int64_t>(whole);
    // Truncating division, as the parts of a negative duration are all negative.
    return TwoDigits((total / 3600) % 24) + ":" + TwoDigits((total / 60) % 60) + ":" + TwoDigits(total % 60);
}

DateTime TimeUtils::GetCurrentTime(bool utc) {
    if (utc) return {floor<milliseconds>(system_clock::now()), DateTimeKind::Utc};
    auto now = platform::Device::Clock().Now();
    return DateTime::Make(now.year, now.month, now.day, now.hour, now.minute, now.second, 0,
                          DateTimeKind::Local);
}

milliseconds TimeUtils::GetCurrentTimeSpan(const DateTime& start, bool utc) {
    return GetCurrentTime(utc).value - start.value;
}

DateTime TimeUtils::FromEpochTime(std::int64_t s) {
    return {DateTime::Ms{seconds{s}}, DateTimeKind::Utc};
}

std::int64_t TimeUtils::ToEpochTime(const DateTime& date) {
    return floor<seconds>(date.value).time_since_epoch().count();
}

}  // namespace Framework
