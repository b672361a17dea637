/*
 * Groups two level numbers with a list of nested records, and hands each to a field visitor under
 * its member name.
 */
#pragma once
// Content of the (unused) level record.

#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/data/LevelSaveData.h"

struct LevelSave {
    int currentLevel = 0;
    int highestLevel = 0;
    std::vector<LevelSaveData> dataList;

    void Fields(engine::FieldVisitor& v) {
        v.Field("currentLevel", currentLevel);
        v.Field("highestLevel", highestLevel);
        v.Field("dataList", dataList);
    }
};
