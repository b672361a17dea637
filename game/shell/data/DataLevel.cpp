/*
 * Keeps the current and highest level numbers in one record and stores it through DataManager
 * whenever a new record is made or a level is passed.
 */
#include "game/shell/data/DataLevel.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/data/DataManager.h"

ENGINE_REGISTER_COMPONENT(DataLevel)

void DataLevel::NewData() {
    levelSave = LevelSave{};
    levelSave.currentLevel = 1;
    levelSave.highestLevel = 0;
    SaveData();
}

void DataLevel::SaveData() {
    DataManager::SaveData(GetName(), levelSave);
}

void DataLevel::LoadData() {
    const std::string key = GetName();
    if (!DataManager::HasData(key)) return;
    LevelSave stored;
    // Unreadable: kept aside, and the record counts as absent so start-up makes a new one.
    if (DataManager::LoadOrSetAside("DataLevel", key, stored)) levelSave = std::move(stored);
}

void DataLevel::PassLevel() {
    // The highest level must be compared before the current one advances: from current 1 and
    // highest 0, one pass gives highest 1 and current 2.
    if (levelSave.currentLevel > levelSave.highestLevel) levelSave.highestLevel = levelSave.currentLevel;
    levelSave.currentLevel += 1;
    SaveData();
}
