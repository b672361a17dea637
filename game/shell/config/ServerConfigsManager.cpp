/*
 * Chooses the text of the level-sorting table, parses it once and keeps the result for later
 * readers. Start and SortingConfigs both lead to Parse, whichever runs first, and _parsed stops a
 * second run. The choice and the fallback live in the static TableInUse, which needs no manager
 * object. LevelsWithoutTile is a separate check that compares such a table with the configured
 * levels.
 */
#include "game/shell/config/ServerConfigsManager.h"

#include "engine/base/Log.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ServerConfigsManager)

const char* const ServerConfigsManager::kLevelSortingDefault =
    R"({"levelConfigs":[{"lv_id":1,"lv_name":"Amady","index":18,"turn_on":1},)"
    R"({"lv_id":2,"lv_name":"Sheep","index":25,"turn_on":1},)"
    R"({"lv_id":3,"lv_name":"Grimace","index":17,"turn_on":1},)"
    R"({"lv_id":4,"lv_name":"Hugiee","index":20,"turn_on":1},)"
    R"({"lv_id":5,"lv_name":"MonsterSB","index":19,"turn_on":1},)"
    R"({"lv_id":7,"lv_name":"Jumboo","index":21,"turn_on":1},)"
    R"({"lv_id":8,"lv_name":"Napnap","index":24,"turn_on":1},)"
    R"({"lv_id":9,"lv_name":"Tumatu","index":23,"turn_on":1},)"
    R"({"lv_id":10,"lv_name":"Mommie","index":22,"turn_on":1},)"
    R"({"lv_id":11,"lv_name":"Orange","index":0,"turn_on":1},)"
    R"({"lv_id":12,"lv_name":"Hat","index":14,"turn_on":1},)"
    R"({"lv_id":13,"lv_name":"Brown","index":16,"turn_on":1},)"
    R"({"lv_id":14,"lv_name":"White","index":15,"turn_on":1},)"
    R"({"lv_id":15,"lv_name":"Pink","index":13,"turn_on":1},)"
    R"({"lv_id":16,"lv_name":"Yellow","index":1,"turn_on":1},)"
    R"({"lv_id":17,"lv_name":"Robot","index":12,"turn_on":1},)"
    R"({"lv_id":18,"lv_name":"Purple","index":9,"turn_on":1},)"
    R"({"lv_id":19,"lv_name":"UFO","index":10,"turn_on":1},)"
    R"({"lv_id":20,"lv_name":"Blue","index":8,"turn_on":1},)"
    R"({"lv_id":21,"lv_name":"Tree","index":11,"turn_on":1},)"
    R"({"lv_id":22,"lv_name":"Mint","index":7,"turn_on":1},)"
    R"({"lv_id":23,"lv_name":"Grey","index":4,"turn_on":1},)"
    R"({"lv_id":25,"lv_name":"Sun","index":2,"turn_on":1},)"
    R"({"lv_id":26,"lv_name":"Black","index":5,"turn_on":1},)"
    R"({"lv_id":27,"lv_name":"Navi","index":6,"turn_on":1},)"
    R"({"lv_id":30,"lv_name":"Mix1","index":3,"turn_on":1}]})";

void ServerConfigsManager::Parse() {
    // Set before the work, so a table that fails to parse is logged once and not tried again at
    // each lookup.
    _parsed = true;
    // The chosen text is written back to the field, so outside debug mode a scene's own string is
    // replaced by the default. TableInUse repeats the same choice on its copy, which leaves this
    // text unchanged.
    if (!_isDebug) _sortingConfigString.clear();
    if (_sortingConfigString.empty()) _sortingConfigString = LEVEL_SORTING_DEFAULT;
    _sortingConfigs = TableInUse(_isDebug, LEVEL_SORTING_DEFAULT, _sortingConfigString);
}

LevelSortingServerData ServerConfigsManager::TableInUse(bool isDebug, const std::string& levelSortingDefault,
                                                        std::string sortingConfigString) {
    if (!isDebug) sortingConfigString.clear();
    if (sortingConfigString.empty()) sortingConfigString = levelSortingDefault;
    LevelSortingServerData table;
    engine::JsonRecord::Result r = engine::JsonRecord::Read(sortingConfigString, table);
    // Compares the text, not the pointer: when the built-in text itself has just failed, reading
    // it again would fail the same way. The fallback is the constant, not levelSortingDefault,
    // because scene data can change that field.
    if (!r && sortingConfigString != kLevelSortingDefault) {
        engine::Log::Error("ServerConfigsManager: the level-sorting table does not parse (" + r.error +
                           "); the built-in table is used");
        // Starts the fallback from an empty table, so no entry from the rejected text can mix with
        // the built-in ones.
        table = LevelSortingServerData{};
        r = engine::JsonRecord::Read(kLevelSortingDefault, table);
    }
    // Reached with a failure only when the built-in text does not parse; the error is logged and
    // the caller still gets a table object.
    if (!r)
        engine::Log::Error("ServerConfigsManager: the built-in level-sorting table does not parse: " +
                           r.error);
    return table;
}

std::vector<std::string> ServerConfigsManager::LevelsWithoutTile(const LevelConfigCollection& levels,
                                                                 const LevelSortingServerData& table) {
    std::vector<std::string> out;
    const auto& configs = levels.LevelConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const LevelConfig* config = configs[i].get();
        // Native is exempt from the check, and the built-in table has no entry for its number, 6.
        // Null configs and levels without content are skipped too, as they could not be played
        // even with a tile.
        if (!config || config->LevelKey == ::LevelKey::Native || !levels.HasContent(static_cast<int>(i)))
            continue;
        const LevelSortingConfig* entry = table.Find(static_cast<int>(config->LevelKey));
        // For example, the built-in table has no lv_id 24, so a Yellow2 level with content is
        // reported when that table is in use.
        if (!entry || entry->turn_on == 0) out.push_back(ToString(config->LevelKey));
    }
    return out;
}

const LevelSortingServerData& ServerConfigsManager::SortingConfigs() {
    if (!_parsed) Parse();
    return _sortingConfigs;
}
