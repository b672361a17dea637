/*
 * Checks the calendar arithmetic, ordering, validation and text form of a date and time value,
 * mostly through tables of cases run in a loop, with messages that identify the failing case. The
 * cases crowd around the places where such code goes wrong: leap days, century years, month and
 * year ends, and the limits of the range, from the start of year 1 to the last second of year
 * 9999. Nothing here needs a world, a frame or a fixture, and the tests share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/device/LocalDateTime.h"

using platform::LocalDateTime;
using platform::Weekday;

namespace {

// Builds the value straight from its fields instead of through Make, which returns an empty
// optional for an impossible date. Pass only real dates, since a bad one would not be reported
// here.
LocalDateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s};
}

// A year divisible by 100 is a leap year only if 400 divides it too, so 2000 has a February 29
// while 1900 and 2100 do not. A month outside the calendar, such as 13, yields 0 days.
TEST(LocalDateTime, DaysInMonthAndLeapYears) {
    struct Case {
        int year, month, days;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {2000, 2, 29},  {1900, 2, 28},  {2100, 2, 28},
        {2026, 4, 30}, {2026, 6, 30}, {2026, 9, 30}, {2026, 11, 30}, {2026, 12, 31}, {2026, 13, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalDateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_TRUE(LocalDateTime::IsLeapYear(2024));
    EXPECT_TRUE(LocalDateTime::IsLeapYear(2000));
    EXPECT_FALSE(LocalDateTime::IsLeapYear(1900));
    EXPECT_FALSE(LocalDateTime::IsLeapYear(2026));
    EXPECT_EQ(D(2024, 2, 10).DaysInThisMonth(), 29);
}

TEST(LocalDateTime, WeekdayAndDayOfYear) {
    struct Case {
        LocalDateTime date;
        Weekday weekday;
        // Counts from 1. Day 60 is February 29 in 2024 (31 + 29) but March 1 in 2026 (31 + 28 +
        // 1), and December 31 is day 366 or 365.
        int dayOfYear;
    } cases[] = {
        {D(2026, 1, 15, 10), Weekday::Thursday, 15},
        {D(1970, 1, 1), Weekday::Thursday, 1},
        {D(2000, 1, 1), Weekday::Saturday, 1},
        {D(2024, 2, 29), Weekday::Thursday, 60},
        {D(2024, 12, 31), Weekday::Tuesday, 366},
        {D(2026, 3, 1), Weekday::Sunday, 60},
        {D(2026, 12, 31, 23, 59, 59), Weekday::Thursday, 365},
        {D(1, 1, 1), Weekday::Monday, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.Format();
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.Format();
    }
}

TEST(LocalDateTime, CivilArithmeticAcrossMonthAndYearEnds) {
    struct Case {
        const char* what;
        // AddMonths keeps the day where it can and otherwise falls back to the month's last day,
        // so January 31, 2024 plus one month is February 29. AtHourOnDay(3, 19) moves three days
        // on and clears minutes and seconds. Results beyond the range stop at its first or last
        // second.
        LocalDateTime got, want;
    } cases[] = {
        {"leap day", D(2024, 2, 28, 19).AddDays(1), D(2024, 2, 29, 19)},
        {"no leap day", D(2023, 2, 28, 19).AddDays(1), D(2023, 3, 1, 19)},
        {"century not leap", D(1900, 2, 28).AddDays(1), D(1900, 3, 1)},
        {"month end", D(2026, 4, 30, 8).AddDays(1), D(2026, 5, 1, 8)},
        {"year end by hours", D(2026, 12, 31, 23).AddHours(2), D(2027, 1, 1, 1)},
        {"back over a year", D(2026, 1, 1, 0, 0, 0).AddSeconds(-1), D(2025, 12, 31, 23, 59, 59)},
        {"a week of days", D(2026, 1, 28, 10).AddDays(7), D(2026, 2, 4, 10)},
        {"minutes", D(2026, 1, 15, 10, 50).AddMinutes(75), D(2026, 1, 15, 12, 5)},
        {"a month from Jan 31", D(2024, 1, 31, 9).AddMonths(1), D(2024, 2, 29, 9)},
        {"a month back from Mar 31", D(2026, 3, 31).AddMonths(-1), D(2026, 2, 28)},
        {"twelve months", D(2026, 5, 10).AddMonths(12), D(2027, 5, 10)},
        {"whole hour on a later day", D(2026, 1, 30, 21, 17, 4).AtHourOnDay(3, 19), D(2026, 2, 2, 19)},
        {"clamped at year 9999", D(9999, 12, 31, 23).AddDays(5), D(9999, 12, 31, 23, 59, 59)},
        {"clamped at year 1", D(1, 1, 1, 5).AddHours(-10), D(1, 1, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what << ": " << c.got.Format();
}

TEST(LocalDateTime, DifferencesAndRoundTrips) {
    // DaysUntil compares dates and ignores the time of day: only 28 days and one hour pass here,
    // yet the answer is 29.
    EXPECT_EQ(D(2024, 2, 1, 23).DaysUntil(D(2024, 3, 1, 0)), 29);
    EXPECT_EQ(D(2026, 3, 1).DaysUntil(D(2026, 2, 1)), -28);
    EXPECT_EQ(D(2026, 1, 15, 10).SecondsUntil(D(2026, 1, 16, 10, 0, 1)), 86401);
    // Both ends of the range and a leap day must survive the conversion to seconds and back
    // unchanged.
    for (LocalDateTime d : {D(1, 1, 1), D(2024, 2, 29, 12, 30, 45), D(9999, 12, 31, 23, 59, 59)})
        EXPECT_EQ(LocalDateTime::FromCivilSeconds(d.ToCivilSeconds()), d) << d.Format();
    EXPECT_LT(D(2026, 1, 15, 10), D(2026, 1, 15, 10, 0, 1));
    // The year decides first, even though month, day and hour are all larger on the left.
    EXPECT_LT(D(2025, 12, 31, 23), D(2026, 1, 1));
}

TEST(LocalDateTime, ValidationFormatAndParse) {
    EXPECT_FALSE(LocalDateTime::Make(2026, 2, 29).has_value());
    EXPECT_TRUE(LocalDateTime::Make(2024, 2, 29).has_value());
    EXPECT_FALSE(LocalDateTime::Make(2026, 1, 1, 24).has_value());
    EXPECT_FALSE(LocalDateTime::Make(0, 1, 1).has_value());

    EXPECT_EQ(D(2026, 1, 5, 7, 3, 9).Format(), "2026-01-05 07:03:09");
    struct Case {
        const char* text;
        // Parse takes a space or a T before the time, and the seconds or the whole time may be
        // left out. Fields need their full width, trailing characters are refused, and a
        // well-formed but impossible date such as 2026-02-29 fails too.
        std::optional<LocalDateTime> want;
    } cases[] = {
        {"2026-01-05 07:03:09", D(2026, 1, 5, 7, 3, 9)},
        {"2026-01-05T07:03:09", D(2026, 1, 5, 7, 3, 9)},
        {"2026-01-05 07:03", D(2026, 1, 5, 7, 3)},
        {"2024-02-29", D(2024, 2, 29)},
        {"2026-02-29", std::nullopt},
        {"2026-1-05", std::nullopt},
        {"2026-01-05 7:03:09", std::nullopt},
        {"2026-01-05 07:03:09Z", std::nullopt},
        {"", std::nullopt},
        {"abcd-ef-gh", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalDateTime::Parse(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
