#pragma once
// The level-sorting table: {"levelConfigs":[{"lv_id":..,"lv_name":..,"index":..,"turn_on":..}]}.

#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/config/LevelSortingConfig.h"

struct LevelSortingServerData {
    std::vector<LevelSortingConfig> levelConfigs;

    void Fields(engine::FieldVisitor& v) { v.Field("levelConfigs", levelConfigs); }

    // The first entry whose lv_id is `lvId`, or null.
    const LevelSortingConfig* Find(int lvId) const {
        for (const auto& c : levelConfigs)
            if (c.lv_id == lvId) return &c;
        return nullptr;
    }
};
