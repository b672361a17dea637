#pragma once
// One entry of the level-sorting table.

#include <string>

#include "engine/core/Fields.h"

struct LevelSortingConfig {
    int lv_id = 0;        // the LevelKey number of the level; entries are matched by it
    std::string lv_name;  // the LevelKey name; nothing reads it
    int index = 0;        // the child position, from 0, the level's lobby tile is moved to
    int turn_on = 0;      // 0 hides the level from the lobby

    void Fields(engine::FieldVisitor& v) {
        v.Field("lv_id", lv_id);
        v.Field("lv_name", lv_name);
        v.Field("index", index);
        v.Field("turn_on", turn_on);
    }
};
