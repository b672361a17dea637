/*
 * Does calendar arithmetic by turning a date into a day count from 0001-01-01 and back through
 * std::chrono, with the time of day added as seconds. Steps of seconds, minutes, hours and days
 * all end in AddSeconds, which saturates at the ends of the range; months vary in length and use a
 * month index instead. Make and Parse reject bad fields, but the conversions don't check them, so
 * fields set by hand need IsValid first.
 */
#include "platform/device/LocalDateTime.h"

#include <algorithm>
#include <chrono>

#include <spdlog/fmt/fmt.h>

namespace platform {
namespace {

namespace chr = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

chr::sys_days Epoch() {
    return chr::sys_days{chr::year{1} / chr::January / 1};
}

// Day 0 is 0001-01-01, so 0001-02-01 gives 31.
std::int64_t DaysFromCivil(int y, int m, int d) {
    chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(m)},
                            chr::day{static_cast<unsigned>(d)}};
    return (chr::sys_days{ymd} - Epoch()).count();
}

std::int64_t MinSeconds() {
    return 0;
}
std::int64_t MaxSeconds() {
    // The +1 counts 9999-12-31 itself as a full day, and the -1 steps back from the midnight after
    // it to 23:59:59.
    return (DaysFromCivil(kMaxYear, 12, 31) + 1) * kSecondsPerDay - 1;
}

// Reads exactly `n` decimal digits at `pos`.
bool Digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
    // Checked before any indexing, so the loop stays inside the text. Signs and spaces are
    // refused, and `out` is written only on success.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool LocalDateTime::IsLeapYear(int y) {
    return chr::year{y}.is_leap();
}

int LocalDateTime::DaysInMonth(int y, int m) {
    // Must come first: chrono leaves the last day unspecified for a month that is out of range.
    if (m < 1 || m > 12) return 0;
    chr::year_month_day_last last{chr::year{y}, chr::month_day_last{chr::month{static_cast<unsigned>(m)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::optional<LocalDateTime> LocalDateTime::Make(int y, int mo, int d, int h, int mi, int s) {
    LocalDateTime v{y, mo, d, h, mi, s};
    if (!v.IsValid()) return std::nullopt;
    return v;
}

bool LocalDateTime::IsValid() const {
    if (year < kMinYear || year > kMaxYear) return false;
    if (month < 1 || month > 12) return false;
    // Relies on the year and month checks above. 2023-02-29 fails here because that February has
    // 28 days.
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    return true;
}

Weekday LocalDateTime::DayOfWeek() const {
    chr::weekday wd{chr::sys_days{Epoch() + chr::days{DaysFromCivil(year, month, day)}}};
    return static_cast<Weekday>(wd.c_encoding());  // 0 = Sunday
}

int LocalDateTime::DayOfYear() const {
    // The +1 makes January 1 day 1; March 1 is then day 60, or 61 in a leap year.
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

std::int64_t LocalDateTime::ToCivilSeconds() const {
    // The day count is 64-bit, so the product does not overflow an int. 0001-01-02 01:01:01 gives
    // 86400 + 3661 = 90061.
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromCivilSeconds(std::int64_t s) {
    // Clamping also keeps s from being negative, which would make the remainder and the time
    // fields negative. 90061 splits into day 1 and 3661 seconds, which is 01:01:01.
    s = std::clamp(s, MinSeconds(), MaxSeconds());
    std::int64_t days = s / kSecondsPerDay;
    std::int64_t rest = s % kSecondsPerDay;
    chr::year_month_day ymd{Epoch() + chr::days{days}};
    LocalDateTime v;
    v.year = static_cast<int>(ymd.year());
    v.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    v.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    v.hour = static_cast<int>(rest / 3600);
    v.minute = static_cast<int>(rest % 3600 / 60);
    v.second = static_cast<int>(rest % 60);
    return v;
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
    // Saturate instead of overflowing; the clamp in FromCivilSeconds bounds the result.
    const std::int64_t base = ToCivilSeconds();
    // The step is compared with the distance to each end before it is added, so even the largest
    // 64-bit step cannot overflow.
    const std::int64_t room = MaxSeconds() - base;
    if (seconds > room) return FromCivilSeconds(MaxSeconds());
    if (seconds < -base) return FromCivilSeconds(MinSeconds());
    return FromCivilSeconds(base + seconds);
}

LocalDateTime LocalDateTime::AddMinutes(std::int64_t minutes) const {
    // The limit is one minute more than the whole range holds, so a clamped step still reaches
    // past either end and saturates, while the multiplication by 60 cannot overflow. AddHours and
    // AddDays use the same scheme.
    const std::int64_t lim = MaxSeconds() / 60 + 1;
    return AddSeconds(std::clamp(minutes, -lim, lim) * 60);
}

LocalDateTime LocalDateTime::AddHours(std::int64_t hours) const {
    const std::int64_t lim = MaxSeconds() / 3600 + 1;
    return AddSeconds(std::clamp(hours, -lim, lim) * 3600);
}

LocalDateTime LocalDateTime::AddDays(std::int64_t days) const {
    const std::int64_t lim = MaxSeconds() / kSecondsPerDay + 1;
    return AddSeconds(std::clamp(days, -lim, lim) * kSecondsPerDay);
}

LocalDateTime LocalDateTime::AddMonths(int months) const {
    // Counts months from January of year 0, in 64 bits so that a large step cannot overflow.
    // 2024-01 is 24288; 13 months on is 24301, which splits into year 2025 and remainder 1,
    // February.
    std::int64_t index = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
    // The bounds are January of year 1 (12) and December of year 9999 (119999).
    index = std::clamp<std::int64_t>(index, kMinYear * 12, kMaxYear * 12 + 11);
    LocalDateTime v = *this;
    v.year = static_cast<int>(index / 12);
    v.month = static_cast<int>(index % 12) + 1;
    v.day = std::min(day, DaysInMonth(v.year, v.month));
    return v;
}

LocalDateTime LocalDateTime::WithTime(int h, int m, int s) const {
    LocalDateTime v = *this;
    // Each field clamps by itself with no carry: minute 75 becomes 59, not a quarter past the next
    // hour.
    v.hour = std::clamp(h, 0, 23);
    v.minute = std::clamp(m, 0, 59);
    v.second = std::clamp(s, 0, 59);
    return v;
}

std::int64_t LocalDateTime::DaysUntil(const LocalDateTime& other) const {
    return DaysFromCivil(other.year, other.month, other.day) - DaysFromCivil(year, month, day);
}

std::string LocalDateTime::Format() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view t) {
    LocalDateTime v{};
    // Clears the struct's default hour of 10, so that a date alone means midnight.
    v.hour = v.minute = v.second = 0;
    // Date alone, with minutes, or with seconds. Fixing the length first keeps the separator reads
    // below in bounds and rules out trailing text.
    if (t.size() != 10 && t.size() != 16 && t.size() != 19) return std::nullopt;
    if (!Digits(t, 0, 4, v.year) || t[4] != '-' || !Digits(t, 5, 2, v.month) || t[7] != '-' ||
        !Digits(t, 8, 2, v.day))
        return std::nullopt;
    if (t.size() >= 16) {
        if ((t[10] != ' ' && t[10] != 'T') || !Digits(t, 11, 2, v.hour) || t[13] != ':' ||
            !Digits(t, 14, 2, v.minute))
            return std::nullopt;
    }
    if (t.size() == 19) {
        if (t[16] != ':' || !Digits(t, 17, 2, v.second)) return std::nullopt;
    }
    // Digits accepts any two-digit number, so month 13 or February 30 is caught here.
    if (!v.IsValid()) return std::nullopt;
    return v;
}

}  // namespace platform
