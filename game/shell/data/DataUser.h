#pragma once
// DataUser: the user record (settings switches, no-ads flag, first start time and the per-level
// unlock list), stored under "DataUser".
//
// First start: NewData (all switches on, every configured level unlocked; nothing stored until the
// first save). Later starts: UpdateData rebuilds the content from the stored record and the
// current configuration (see GetNewListLevelProgress / UpdateData).

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/shell/data/DataSaveUser.h"
#include "game/shell/data/GameData.h"

class DataUser : public GameData {
    ENGINE_COMPONENT(DataUser, "DataUser")
public:
    DataSaveUser& DataSave() { return dataSave; }
    void SetDataSave(DataSaveUser content) { dataSave = std::move(content); }

    // Raised by SetSound with the new value, before the record is stored.
    engine::Event<bool> SoundSettingChanged;

    bool HasNoAd() const { return dataSave.isNoAd; }
    void SetNoAd(bool isNoAd);
    bool HasMusic() const { return dataSave.isMusicOn; }
    void SetMusic(bool isOn);
    bool HasSound() const { return dataSave.isSoundOn; }
    void SetSound(bool isOn);
    bool HasVibration() const { return dataSave.isVibrationOn; }
    void SetVibration(bool isOn);

    // Unlocks the level after `levelIndex`, then saves (also when nothing matched).
    void OnCompleteLevel(int levelIndex);
    // Sets IsUnlocked on the first entry with this LevelIndex; nothing when there is none. Does not
    // save.
    void UnlockLevel(int levelIndex);

    void NewData() override;
    // Rebuilds the content from the stored record: switches and startTimeString copied, the level
    // list rebuilt from the configuration with IsUnlocked taken from the first stored entry of the
    // same LevelIndex. A stored text that does not decode, or has no LevelProgress array, is
    // treated as absent: error log, the text kept aside (DataManager::SetAside), NewData.
    void UpdateData() override;
    void SaveData() override;
    bool HasUpdateData() override { return true; }

    // One entry per config of the LevelConfigCollection, in its order, all unlocked.
    std::vector<LevelProgress> GetNewListLevelProgress();

    // The first start's time as text. The device's default date-time format is taken to be the
    // en-US one, "M/d/yyyy h:mm:ss AM|PM" (for example "3/7/2025 4:05:09 PM").
    static std::string FormatStartTime(const platform::LocalDateTime& t);

private:
    DataSaveUser dataSave;
};
