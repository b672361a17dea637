/*
 * Converts between calendar parts and the single millisecond count a DateTime holds. The getters
 * split that count at the start of its day, then read the date from one half and the clock from
 * the other.
 */
#include "game/framework/time/DateTime.h"

namespace Framework {

using namespace std::chrono;

namespace {
year_month_day Ymd(const DateTime& d) {
    return year_month_day{floor<days>(d.value)};
}
// floor rounds towards the past, so the result is not negative before 1970 either: -1 ms reads
// 23:59:59.999 on 1969-12-31.
milliseconds TimeOfDay(const DateTime& d) {
    return d.value - floor<days>(d.value);
}
}  // namespace

DateTime DateTime::Make(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) {
    // A day past the month's end rolls over: 30 February 2023 becomes 2 March.
    sys_days date{year{y} / month{static_cast<unsigned>(mo)} / std::chrono::day{static_cast<unsigned>(d)}};
    return {date + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms}, kind};
}

int DateTime::Year() const {
    return static_cast<int>(Ymd(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(*this).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(duration_cast<hours>(TimeOfDay(*this)).count());
}
int DateTime::Minute() const {
    return static_cast<int>(duration_cast<minutes>(TimeOfDay(*this)).count() % 60);
}
int DateTime::Second() const {
    return static_cast<int>(duration_cast<seconds>(TimeOfDay(*this)).count() % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(*this).count() % 1000);
}

}  // namespace Framework
