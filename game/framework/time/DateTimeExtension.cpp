/*
 * Rebuilds the value through DateTime::Make from its date parts and kind; the old time of day is
 * dropped entirely.
 */
#include "game/framework/time/DateTimeExtension.h"

namespace Framework {

DateTime DateTimeExtension::ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds,
                                       int milliseconds) {
    return DateTime::Make(dateTime.Year(), dateTime.Month(), dateTime.Day(), hours, minutes, seconds,
                          milliseconds, dateTime.Kind);
}

}  // namespace Framework
