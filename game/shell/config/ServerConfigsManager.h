#pragma once
// ServerConfigsManager: the level-sorting table in use. The built-in table LEVEL_SORTING_DEFAULT is
// used unless the debug switch lets the scene's _sortingConfigString replace it. Nothing is
// downloaded. A table that does not parse is logged and the built-in one is used instead.

#include <string>

#include <vector>

#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/LevelSortingServerData.h"

class ServerConfigsManager : public MonoSingleton<ServerConfigsManager> {
    ENGINE_COMPONENT(ServerConfigsManager, "ServerConfigsManager")
public:
    static const char* const kLevelSortingDefault;

    bool _isDebug = false;
    std::string LEVEL_SORTING_DEFAULT = kLevelSortingDefault;
    std::string _sortingConfigString;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("_isDebug", _isDebug);
        v.Field("LEVEL_SORTING_DEFAULT", LEVEL_SORTING_DEFAULT, std::string(kLevelSortingDefault));
        v.Field("_sortingConfigString", _sortingConfigString);
    }

    // Parses the table in use.
    void Start() override {
        if (!_parsed) Parse();
    }

    // The table in use; parsed on first use if the object has not started yet (the lobby reads it
    // while the scene starts).
    const LevelSortingServerData& SortingConfigs();

    // The table a manager with these field values uses (the rule above), faults logged.
    static LevelSortingServerData TableInUse(bool isDebug, const std::string& levelSortingDefault,
                                             std::string sortingConfigString);
    // The configured levels with content that the table gives no lobby tile (no entry, or one
    // turned off): such a level is never shown and never played.
    static std::vector<std::string> LevelsWithoutTile(const LevelConfigCollection& levels,
                                                      const LevelSortingServerData& table);

private:
    void Parse();
    LevelSortingServerData _sortingConfigs;
    bool _parsed = false;
};
