#pragma once
// One planned notification of a day: the hour it fires at and its kind.

#include "game/services/notifications/NotiType.h"

struct NotiDataConfig {
    int time = 0;  // hour of the day
    NotiType type = NotiType::NONE;
};
