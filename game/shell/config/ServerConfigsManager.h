#pragma once
// ServerConfigsManager: the level-sorting table in use. The built-in table LEVEL_SORTING_DEFAULT is
// used unless the debug switch lets the scene's _sortingConfigString replace it. Nothing is
// downloaded. A table that does not parse is logged and the built-in one is used instead.

#include <string>

#include "game/framework/singletons/MonoSingleton.h"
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

private:
    void Parse();
    LevelSortingServerData _sortingConfigs;
    bool _parsed = false;
};
