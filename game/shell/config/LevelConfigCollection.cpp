/*
 * Answers questions about the level list by position, key or config pointer. The search for a
 * playable level chains the other methods: GetNextLevel picks the neighbour and wraps at the end,
 * IndexOf turns it back into a position, and HasContent accepts or rejects that position.
 */
#include "game/shell/config/LevelConfigCollection.h"

// _levelConfigs is declared before _hasContent, so it is already filled when its size is read
// here.
LevelConfigCollection::LevelConfigCollection(std::vector<std::shared_ptr<LevelConfig>> configs)
    : _levelConfigs(std::move(configs)), _hasContent(_levelConfigs.size(), true) {}

bool LevelConfigCollection::HasContent(int index) const {
    if (index < 0 || index >= static_cast<int>(_levelConfigs.size()) || !_levelConfigs[index]) return false;
    return index >= static_cast<int>(_hasContent.size()) || _hasContent[index];
}

LevelConfig* LevelConfigCollection::GetNextPlayableLevel(int currentLevelIndex) const {
    int index = currentLevelIndex;
    // One try per position ends the wrap-around, with the starting level itself tried last. With
    // three levels and content only at 0, a start at 1 rejects 2 and returns 0.
    for (std::size_t tries = 0; tries < _levelConfigs.size(); ++tries) {
        LevelConfig* next = GetNextLevel(index);
        index = IndexOf(next);
        if (HasContent(index)) return next;
    }
    return nullptr;
}

LevelConfig* LevelConfigCollection::GetConfig(::LevelKey key) const {
    for (auto& c : _levelConfigs)
        if (c && c->LevelKey == key) return c.get();
    return nullptr;
}

LevelConfig* LevelConfigCollection::GetNextLevel(int currentLevelIndex) const {
    if (_levelConfigs.empty()) return nullptr;
    int count = static_cast<int>(_levelConfigs.size());
    // An index below -1 cannot come from IndexOf; it is treated like "not in the list" (-1).
    if (currentLevelIndex >= -1 && currentLevelIndex < count - 1)
        return _levelConfigs[currentLevelIndex + 1].get();
    return _levelConfigs[0].get();
}

int LevelConfigCollection::IndexOf(const LevelConfig* config) const {
    for (std::size_t i = 0; i < _levelConfigs.size(); ++i)
        if (_levelConfigs[i].get() == config) return static_cast<int>(i);
    return -1;
}
