#pragma once
// One level's configuration: its key, lobby tile, judge picture, level template and tool pictures.

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/config/ConfigSO.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/screens/ToolSprite.h"

class LevelConfig : public ConfigSO {
public:
    ::LevelKey LevelKey = ::LevelKey::None;
    engine::SpriteName LevelButton;  // the lobby tile
    engine::SpriteName Final;        // the finished character on the monster levels' judge screen
    // The level template: its root carries the level controller (a BaseLevelController).
    engine::TemplateName Prefab;
    std::vector<ToolSprite> ToolSprites;

    std::string Key() const override { return "LevelConfig"; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("LevelKey", LevelKey);
        v.Field("LevelButton", LevelButton);
        v.Field("Final", Final);
        v.Field("Prefab", Prefab);
        v.Field("ToolSprites", ToolSprites);
    }
};
