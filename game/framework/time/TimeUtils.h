#pragma once
// Framework::TimeUtils: durations as text, the current time, and Unix epoch conversions.

#include <chrono>
#include <cstdint>
#include <string>

#include "game/framework/time/DateTime.h"

namespace Framework {

struct TimeUtils {
    // "hh:mm:ss" of the whole total hours taken modulo 24, the minutes and the seconds: the days
    // of a duration are dropped, so 25 hours read "01:00:00" (a clock face, not a countdown).
    // A negative duration has negative parts, each written as a sign and two digits: -3661 s read
    // "-01:-01:-01", -1 s "00:00:-01". Seconds that are not a number, infinite, or too many to
    // count in 64 bits log an error and read "00:00:00".
    static std::string SecondsToTimeString(double seconds);
    // UTC from the host clock; local from the device clock service (deterministic in tests).
    static DateTime GetCurrentTime(bool utc);
    static std::chrono::milliseconds GetCurrentTimeSpan(const DateTime& start, bool utc);
    static DateTime FromEpochTime(std::int64_t seconds);
    // Whole seconds since 1970-01-01 00:00:00 UTC (towards negative infinity before 1970).
    static std::int64_t ToEpochTime(const DateTime& date);
};

}  // namespace Framework
