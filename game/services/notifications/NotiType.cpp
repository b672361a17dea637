/*
 * Converts notification kinds to and from their configuration names by searching one shared table,
 * so both directions agree on the spelling.
 */
#include "game/services/notifications/NotiType.h"

#include <array>
#include <utility>

namespace {
// A new kind needs a row here and a higher array count. Without its row ToString returns "NONE"
// for it and NotiTypeFromName does not recognise its name.
constexpr std::array<std::pair<NotiType, std::string_view>, 12> kNames{{
    {NotiType::NONE, "NONE"},
    {NotiType::DAILY_12_AM, "DAILY_12_AM"},
    {NotiType::DAILY_9_PM, "DAILY_9_PM"},
    {NotiType::DAILY_RW_AVAILABLE_12, "DAILY_RW_AVAILABLE_12"},
    {NotiType::DAILY_RW_AVAILABLE_9, "DAILY_RW_AVAILABLE_9"},
    {NotiType::OFFLINE_3_DAY, "OFFLINE_3_DAY"},
    {NotiType::STAGE_REQUIRE_12, "STAGE_REQUIRE_12"},
    {NotiType::STAGE_REQUIRE_9, "STAGE_REQUIRE_9"},
    {NotiType::WEEKEND_11AM, "WEEKEND_11AM"},
    {NotiType::WEEKEND_15PM, "WEEKEND_15PM"},
    {NotiType::WEEKEND_19PM, "WEEKEND_19PM"},
    {NotiType::WEEKEND_22PM, "WEEKEND_22PM"},
}};
}  // namespace

std::string_view ToString(NotiType type) {
    for (const auto& [t, n] : kNames)
        if (t == type) return n;
    return "NONE";
}

std::optional<NotiType> NotiTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}
