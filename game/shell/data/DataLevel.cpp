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
    std::string error;
    LevelSave stored;
    if (DataManager::TryLoadData(key, stored, error)) {
        levelSave = std::move(stored);
        return;
    }
    // Unreadable: kept aside, and the record counts as absent so start-up makes a new one.
    std::string aside = DataManager::SetAside(key);
    engine::Log::Error("DataLevel: the stored record cannot be read (" + error + "); it was kept as \"" +
                       aside + "\"");
}

void DataLevel::PassLevel() {
    if (levelSave.currentLevel > levelSave.highestLevel) levelSave.highestLevel = levelSave.currentLevel;
    levelSave.currentLevel += 1;
    SaveData();
}
