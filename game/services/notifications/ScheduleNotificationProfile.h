#pragma once
// The month a reminder schedule was made for. Kept as a record of the saved shape; the
// notification manager plans from the device clock and does not read it.

struct ScheduleNotificationProfile {
    int month = 0;
    int year = 0;
};
