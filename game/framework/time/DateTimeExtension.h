#pragma once
// Framework::DateTimeExtension: the same date and kind at another time of day.

#include "game/framework/time/DateTime.h"

namespace Framework {

struct DateTimeExtension {
    static DateTime ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds,
                               int milliseconds);
};

}  // namespace Framework
