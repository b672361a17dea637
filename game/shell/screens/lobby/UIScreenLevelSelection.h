#pragma once
// UIScreenLevelSelection: the lobby. It creates one tile per configured level that the
// level-sorting table switches on, moves the tiles to the table's positions one after the other,
// puts the mystery tile last and, with native ads switched on, inserts hidden native-ad tiles at
// every fourth position. Each show re-reads every tile's lock state from the user record and
// replays the punch cascade.
//
// Scene layout: the container (_itemContainer) is the content of a vertical scroll view and lays
// its children out as a grid (UILobbyGridLayout). The mystery tile is the container's only child
// in the scene, so during the moves it sits after the tiles created so far; with the collection in
// the lobby's order (see assets/config/LevelConfigCollection.json) every move lands the tile at
// its own table position and the moves give the table's order.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/config/LevelConfig.h"
#include "game/shell/screens/lobby/ItemNativeAds.h"
#include "game/shell/screens/lobby/UIItemMysteryMonster.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/ui/ScreenBase.h"

class UIScreenLevelSelection : public ScreenBase {
    ENGINE_COMPONENT(UIScreenLevelSelection, "UIScreenLevelSelection")
public:
    engine::Ref<engine::ScrollRect> _itemScroller;  // the tiles' scroll view: asleep while hidden
    engine::Ref<engine::Node> _itemContainer;       // parent of every tile
    engine::TemplateName _levelItemPrefab;          // template of a level tile (UILevelItem at its root)
    engine::Ref<UIItemMysteryMonster> _itemMysteryMonster;
    engine::TemplateName _itemNativeAdsPrefab;  // template of a native-ad tile (Hexlo.ItemNativeAds)
    int _nativeRules = 0;                       // not read
    int _nativeCount = 0;                       // not read
    engine::Ref<engine::Button> btnNoAds;       // not read
    engine::Ref<engine::Button> btnRestoreAd;   // not read

    void Fields(engine::FieldVisitor& v) override;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void LoadConfig(const std::vector<LevelConfig*>& levelConfigs);
    void OnButtonSettingClick();

    const std::vector<engine::Ref<UILevelItem>>& ListItemLevels() const { return _listItemLevels; }
    const std::vector<engine::Ref<Hexlo::ItemNativeAds>>& ListItemNatives() const { return _listItemNatives; }

private:
    std::vector<engine::Ref<UILevelItem>> _listItemLevels;
    std::vector<engine::Ref<Hexlo::ItemNativeAds>> _listItemNatives;
};
