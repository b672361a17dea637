#pragma once
// The ordered list of level configurations. The order is the play order: the finish screen's Next
// walks it, and a level's position in it is its index in the saved per-level progress and in the
// game flow. The collection holds the configs only by reference; they are shared assets.
//
// Every configured level keeps its position, also one without content yet (no template, a template
// that does not build, a faulty entry): saved progress is keyed by position, so a level gaining
// content later must not move the others. HasContent tells the lobby and Next which ones to offer.

#include <memory>
#include <vector>

#include "game/shell/config/ConfigCollectionSO.h"
#include "game/shell/config/LevelConfig.h"

class LevelConfigCollection : public ConfigCollectionSO {
public:
    LevelConfigCollection() = default;
    explicit LevelConfigCollection(std::vector<std::shared_ptr<LevelConfig>> configs);

    // The list itself, read-only by convention; positions are level indexes.
    const std::vector<std::shared_ptr<LevelConfig>>& LevelConfigs() const { return _levelConfigs; }
    // Replaces the list; every level counts as having content until SetHasContent says otherwise.
    void SetLevelConfigs(std::vector<std::shared_ptr<LevelConfig>> configs) {
        _levelConfigs = std::move(configs);
        _hasContent.assign(_levelConfigs.size(), true);
    }
    // Per position, whether the level can be played (missing positions: true).
    void SetHasContent(std::vector<bool> hasContent) { _hasContent = std::move(hasContent); }
    // Whether the level at `index` can be played; false outside the list.
    bool HasContent(int index) const;
    // From `currentLevelIndex` on, the next level (GetNextLevel's order) that has content, or null
    // when none has.
    LevelConfig* GetNextPlayableLevel(int currentLevelIndex) const;

    // The first config whose key equals `key`, or null.
    LevelConfig* GetConfig(::LevelKey key) const;
    // The config after `currentLevelIndex`, or the first one after the last (and for any index that
    // is not below the last position, -1 included). An empty collection gives null (the game always
    // has levels; callers log and stay where they are).
    LevelConfig* GetNextLevel(int currentLevelIndex) const;
    // Position of a config in the list, or -1.
    int IndexOf(const LevelConfig* config) const;

private:
    std::vector<std::shared_ptr<LevelConfig>> _levelConfigs;
    std::vector<bool> _hasContent;
};
