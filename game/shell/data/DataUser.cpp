/*
 * Keeps the player's settings and level unlock flags in one in-memory record, dataSave, and stores
 * that whole record again after each settings change or completed level. NewData and UpdateData
 * fill a separate record first and move it into dataSave as their last step, so dataSave is not
 * seen half built. The level list takes its length and order from the configuration, and the store
 * contributes only the flags.
 */
#include "game/shell/data/DataUser.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(DataUser)

void DataUser::SetNoAd(bool isNoAd) {
    dataSave.isNoAd = isNoAd;
    SaveData();
}

void DataUser::SetMusic(bool isOn) {
    dataSave.isMusicOn = isOn;
    SaveData();
}

void DataUser::SetSound(bool isOn) {
    dataSave.isSoundOn = isOn;
    // dataSave already holds the new value at this point, so a listener that calls HasSound gets
    // the same answer as the event's argument.
    SoundSettingChanged.Raise(isOn);
    SaveData();
}

void DataUser::SetVibration(bool isOn) {
    dataSave.isVibrationOn = isOn;
    SaveData();
}

void DataUser::OnCompleteLevel(int levelIndex) {
    // Completing level 4 unlocks the entry whose LevelIndex is 5. After the last level no entry
    // matches, and the list stays as it is.
    UnlockLevel(levelIndex + 1);
    SaveData();
}

void DataUser::UnlockLevel(int levelIndex) {
    for (auto& p : dataSave.LevelProgress) {
        if (p.LevelIndex == levelIndex) {
            p.IsUnlocked = true;
            return;
        }
    }
}

std::vector<LevelProgress> DataUser::GetNewListLevelProgress() {
    std::vector<LevelProgress> list;
    LevelConfigCollection* collection = nullptr;
    if (ConfigManager* cm = ConfigManager::Instance())
        collection = cm->GetConfigCollection<LevelConfigCollection>();
    if (!collection) {
        engine::Log::Error("DataUser: no LevelConfigCollection configured; the level list is empty");
        return list;
    }
    const auto& configs = collection->LevelConfigs();
    list.reserve(configs.size());
    // LevelIndex is the position in the configuration, so three configs give 0, 1 and 2.
    // UpdateData matches stored entries by this number, which ties a stored flag to the position
    // and not to the config itself.
    for (std::size_t i = 0; i < configs.size(); ++i) list.push_back({static_cast<int>(i), true});
    return list;
}

std::string DataUser::FormatStartTime(const platform::LocalDateTime& t) {
    // Hours 0 and 12 both leave remainder 0 and print as 12: hour 0 gives 12 AM, hour 12 gives 12
    // PM, and hour 16 gives 4 PM.
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute, t.second,
                       t.hour < 12 ? "AM" : "PM");
}

void DataUser::NewData() {
    DataSaveUser fresh;
    fresh.isNoAd = false;
    fresh.startTime = platform::Device::Clock().Now();
    fresh.startTimeString = FormatStartTime(*fresh.startTime);
    fresh.isVibrationOn = true;
    fresh.isMusicOn = true;
    fresh.isSoundOn = true;
    fresh.LevelProgress = GetNewListLevelProgress();
    dataSave = std::move(fresh);
}

void DataUser::UpdateData() {
    const std::string key = GetName();
    DataSaveUser stored;
    // An empty result accepts the record; other text is the reason for rejecting it.
    auto hasProgressList = [](const engine::JsonRecord::Json& json) -> std::string {
        auto it = json.find("LevelProgress");
        return it == json.end() || !it->is_array() ? "stored record has no LevelProgress list" : "";
    };
    if (!DataManager::LoadOrSetAside("DataUser", key, stored, " and a new record is used", hasProgressList)) {
        NewData();
        return;
    }

    DataSaveUser fresh;
    fresh.isNoAd = stored.isNoAd;
    fresh.isVibrationOn = stored.isVibrationOn;
    fresh.isMusicOn = stored.isMusicOn;
    fresh.isSoundOn = stored.isSoundOn;
    fresh.startTimeString = stored.startTimeString;
    fresh.LevelProgress = GetNewListLevelProgress();
    // Walking the configured list drops stored entries for levels that are no longer configured,
    // while a level the store does not know keeps its default. With entries 0 to 2 stored and four
    // configs, entry 3 stays unlocked.
    for (auto& entry : fresh.LevelProgress) {
        for (const auto& old : stored.LevelProgress) {
            if (old.LevelIndex == entry.LevelIndex) {
                entry.IsUnlocked = old.IsUnlocked;
                break;
            }
        }
    }
    dataSave = std::move(fresh);
}

void DataUser::SaveData() {
    DataManager::SaveData<DataSaveUser>(GetName(), dataSave);
}
