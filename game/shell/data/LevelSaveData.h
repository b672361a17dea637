#pragma once
// One entry of the (unused) level record.

#include "engine/core/Fields.h"

struct LevelSaveData {
    int id = 0;
    int enemyLeft = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("enemyLeft", enemyLeft);
    }
};
