#pragma once
// The user record's content. Stored as compact JSON with the members in declaration order:
//   {"isNoAd":..,"startTimeString":"..","isVibrationOn":..,"isMusicOn":..,"isSoundOn":..,
//    "LevelProgress":[{"LevelIndex":0,"IsUnlocked":true},..]}
// startTime is held in memory only (date-time fields are not written).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/data/LevelProgress.h"
#include "platform/device/LocalDateTime.h"

struct DataSaveUser {
    bool isNoAd = false;
    // The first start's moment; empty after a rebuild from the store (it is not stored).
    std::optional<platform::LocalDateTime> startTime;
    std::string startTimeString;
    bool isVibrationOn = false;
    bool isMusicOn = false;
    bool isSoundOn = false;
    std::vector<::LevelProgress> LevelProgress;

    void Fields(engine::FieldVisitor& v) {
        v.Field("isNoAd", isNoAd);
        v.Field("startTimeString", startTimeString);
        v.Field("isVibrationOn", isVibrationOn);
        v.Field("isMusicOn", isMusicOn);
        v.Field("isSoundOn", isSoundOn);
        v.Field("LevelProgress", LevelProgress);
    }
};
