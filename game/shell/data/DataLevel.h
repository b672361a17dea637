#pragma once
// DataLevel: a saved record of a linear level progression. No game code uses it; registered with
// DataManager it is stored under "DataLevel" by the same rules as the user record (it also reads
// its stored content back, which a record needs to be of any use).

#include "game/shell/data/GameData.h"
#include "game/shell/data/LevelSave.h"

class DataLevel : public GameData {
    ENGINE_COMPONENT(DataLevel, "DataLevel")
public:
    LevelSave levelSave;

    // Current level 1, highest 0, saved.
    void NewData() override;
    void SaveData() override;
    void LoadData() override;

    // Raises the highest level to the current one when it is higher, advances the current level
    // and saves.
    void PassLevel();
    int CurrentLevelId() const { return levelSave.currentLevel; }
    int HighestLevelId() const { return levelSave.highestLevel; }
    int GetCurrentLevel() const { return levelSave.currentLevel; }
};
