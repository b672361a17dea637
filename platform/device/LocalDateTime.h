#pragma once
// A local civil date and time (proleptic Gregorian calendar, whole seconds, no time zone), the
// value the device clock reports. Arithmetic is on civil fields: adding a day keeps the time of
// day and adding hours moves across days and months as a wall clock would on a day without a
// daylight-saving change, so "19:00 on each of the next seven days" is always 19:00 on those
// dates, whatever the host's time zone does.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Day of the week, numbered as the game's code counts them (Sunday = 0).
enum class Weekday : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct LocalDateTime {
    int year = 2026;
    int month = 1;  // 1..12
    int day = 15;   // 1..DaysInMonth
    int hour = 10;  // 0..23
    int minute = 0;
    int second = 0;

    static bool IsLeapYear(int year);
    // 28..31; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);
    // A valid value from fields; std::nullopt when any field is out of range (year 1..9999).
    static std::optional<LocalDateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    bool IsValid() const;

    Weekday DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    int DaysInThisMonth() const { return DaysInMonth(year, month); }

    // Civil arithmetic; results are clamped to years 1..9999.
    LocalDateTime AddDays(std::int64_t days) const;
    LocalDateTime AddHours(std::int64_t hours) const;
    LocalDateTime AddMinutes(std::int64_t minutes) const;
    LocalDateTime AddSeconds(std::int64_t seconds) const;
    // Same calendar day and month number in the month `months` away; the day is clamped to the
    // length of that month (Jan 31 + 1 month = Feb 28 or 29).
    LocalDateTime AddMonths(int months) const;
    // The same date at hh:mm:ss (fields out of range clamp).
    LocalDateTime WithTime(int hour, int minute = 0, int second = 0) const;
    LocalDateTime StartOfDay() const { return WithTime(0, 0, 0); }
    // The date `daysAhead` days from this one at the whole hour `hour`: a fire time of the
    // reminder notifications.
    LocalDateTime AtHourOnDay(int daysAhead, int hour) const { return AddDays(daysAhead).WithTime(hour); }

    // Seconds since 0001-01-01 00:00:00 of the same calendar, and back.
    std::int64_t ToCivilSeconds() const;
    static LocalDateTime FromCivilSeconds(std::int64_t seconds);
    // Whole civil days from this date to `other`'s date (time of day ignored); negative if earlier.
    std::int64_t DaysUntil(const LocalDateTime& other) const;
    std::int64_t SecondsUntil(const LocalDateTime& other) const {
        return other.ToCivilSeconds() - ToCivilSeconds();
    }

    // "yyyy-MM-dd HH:mm:ss".
    std::string Format() const;
    // Reads "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd";
    // std::nullopt for anything else or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace platform
