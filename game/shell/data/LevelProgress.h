#pragma once
// One level's entry of the saved unlock list: the position of its LevelConfig in the
// LevelConfigCollection and whether it is unlocked.

#include "engine/core/Fields.h"

struct LevelProgress {
    int LevelIndex = 0;
    bool IsUnlocked = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("LevelIndex", LevelIndex);
        v.Field("IsUnlocked", IsUnlocked);
    }
};
