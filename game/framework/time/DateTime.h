#pragma once
// Framework::DateTime: a point in civil time to the millisecond with its kind (UTC or local wall
// clock; a local value holds the wall-clock reading, not a UTC instant).

#include <chrono>
#include <cstdint>

namespace Framework {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    using Ms = std::chrono::sys_time<std::chrono::milliseconds>;
    Ms value{};
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    bool operator==(const DateTime&) const = default;
};

}  // namespace Framework
