#pragma once
// UILevelItem: one level tile of the lobby. A tap plays the level; while locked, the tile's button
// does not react and the unlock button offers a rewarded video. The tile is its picture alone:
// it prints no text of its own (the level key is an internal name, never shown).

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/config/LevelKey.h"

class UILevelItem : public engine::Component {
    ENGINE_COMPONENT(UILevelItem, "UILevelItem")
public:
    engine::Ref<engine::Image> _avatar;  // the level's tile picture; the punch scales its transform
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _watchAdUnlockButton;
    engine::Ref<engine::Node> _lockPanel;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    ::LevelKey LevelKey() const { return _levelKey; }
    int LevelIndex() const { return _levelIndex; }

    // Shows the tile, stores the key and the index, sets the picture, then locks the tile.
    void Init(::LevelKey key, int levelIndex, const engine::SpriteName& levelBanner);
    // After i x 0.35 s of real time (no tag), a punch of the avatar's scale (0.15, 0.45 s,
    // vibrato 1, elasticity 0).
    void OnShow(int i);
    void UnlockLevel();
    void LockLevel();
    void SetUnlock(bool isUnlock);

    void HandleLevelClick();
    void HandleUnlockButtonClick();
    // A granted video unlocks the tile and the saved entry, and the record is saved at once.
    void HandleAdsResult(bool isSuccess);

private:
    ::LevelKey _levelKey = ::LevelKey::None;
    int _levelIndex = 0;
};
