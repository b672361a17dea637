#pragma once
// The kinds of reminder notification. The month schedule uses DAILY_12_AM, DAILY_9_PM and the four
// WEEKEND_ kinds; the others are kinds the configuration may describe.

#include <optional>
#include <string>
#include <string_view>

enum class NotiType : int {
    NONE = 0,
    DAILY_12_AM = 1,
    DAILY_9_PM = 2,
    DAILY_RW_AVAILABLE_12 = 3,
    DAILY_RW_AVAILABLE_9 = 4,
    OFFLINE_3_DAY = 5,
    STAGE_REQUIRE_12 = 6,
    STAGE_REQUIRE_9 = 7,
    WEEKEND_11AM = 8,
    WEEKEND_15PM = 9,
    WEEKEND_19PM = 10,
    WEEKEND_22PM = 11,
};

std::string_view ToString(NotiType type);
// By name ("WEEKEND_11AM"); std::nullopt for an unknown name.
std::optional<NotiType> NotiTypeFromName(std::string_view name);
