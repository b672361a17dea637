/*
 * Builds the lobby's tiles at init and refreshes them on each show. OnInit turns the level
 * collection into a list whose positions are the level indices and hands it to LoadConfig, which
 * creates the level tiles, orders them, adds the native-ad tiles and lays out the grid. OnShow
 * then works on the tiles LoadConfig left in _listItemLevels, so LoadConfig has to run first.
 * OnShow and OnHide also switch the scroll view, the canvas group, the native-ad event and the
 * collapsible rectangle, and both set isShowing before they raise the event.
 */
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "game/framework/ui/FrameWorkUtility.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/services/ads/native/NativeListener.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/ServerConfigsManager.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/screens/lobby/UILobbyGridLayout.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(UIScreenLevelSelection)

void UIScreenLevelSelection::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_itemScroller", _itemScroller);
    v.Field("_itemContainer", _itemContainer);
    v.Field("_levelItemPrefab", _levelItemPrefab);
    v.Field("_itemMysteryMonster", _itemMysteryMonster);
    v.Field("_itemNativeAdsPrefab", _itemNativeAdsPrefab);
    v.Field("_nativeRules", _nativeRules);
    v.Field("_nativeCount", _nativeCount);
    v.Field("btnNoAds", btnNoAds);
    v.Field("btnRestoreAd", btnRestoreAd);
    v.Method("OnButtonSettingClick", &UIScreenLevelSelection::OnButtonSettingClick);
}

void UIScreenLevelSelection::OnInit() {
    ScreenBase::OnInit();
    std::vector<LevelConfig*> configs;
    LevelConfigCollection* collection = nullptr;
    if (ConfigManager* cm = ConfigManager::Instance())
        collection = cm->GetConfigCollection<LevelConfigCollection>();
    if (collection) {
        // A level without content keeps its position (its index) but gets no tile.
        const auto& all = collection->LevelConfigs();
        for (std::size_t i = 0; i < all.size(); ++i)
            configs.push_back(collection->HasContent(static_cast<int>(i)) ? all[i].get() : nullptr);
    } else {
        // LoadConfig still runs with the empty list: the mystery tile is placed, the grid is laid
        // out, and the native loop stops at n = 1 without creating a tile.
        engine::Log::Error("UIScreenLevelSelection: no LevelConfigCollection; the lobby has no level tiles");
    }
    LoadConfig(configs);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BG_MUSIC, 1, true);
}

// Appends to both tile lists without clearing them, so a second call would add a second set of
// tiles.
void UIScreenLevelSelection::LoadConfig(const std::vector<LevelConfig*>& levelConfigs) {
    engine::Node* container = _itemContainer.Get();
    if (!container) {
        engine::Log::Error("UIScreenLevelSelection: no item container");
        return;
    }
    ServerConfigsManager* sorting = ServerConfigsManager::Instance();
    // Stands in when there is no ServerConfigsManager. A level that the table has no entry for
    // gets no tile.
    LevelSortingServerData empty;
    const LevelSortingServerData& table = sorting ? sorting->SortingConfigs() : empty;

    for (std::size_t i = 0; i < levelConfigs.size(); ++i) {
        LevelConfig* config = levelConfigs[i];
        // Skipping leaves i untouched, so a tile carries its level's index and not its tile
        // number: from {A, null, C}, C gets index 2 although it is the second tile. OnShow needs
        // that index to find the level's progress.
        if (!config || config->LevelKey == ::LevelKey::Native) continue;
        const LevelSortingConfig* entry = table.Find(static_cast<int>(config->LevelKey));
        if (!entry || entry->turn_on == 0) continue;
        engine::Node* tile = engine::Templates::Instantiate(_levelItemPrefab.name, container);
        UILevelItem* item = tile ? tile->GetComponent<UILevelItem>() : nullptr;
        if (!item) {
            engine::Log::Error("UIScreenLevelSelection: level tile template \"" + _levelItemPrefab.name +
                               "\" has no UILevelItem at its root");
            // The instance is already a child of the container, so leaving it there would give the
            // grid a stray child.
            if (tile) engine::Destroy(tile);
            continue;
        }
        item->Init(config->LevelKey, static_cast<int>(i), config->LevelButton);
        _listItemLevels.push_back(item);
    }

    // Sequential moves in creation order (not a sort): each tile becomes the child at its entry's
    // index among the container's children at that moment; past the end makes it last.
    for (auto& ref : _listItemLevels) {
        // With the mystery tile M in front and tiles A, B, C whose entries say 2, 0, 1, the
        // children go from M A B C to M B A C, then B M A C, then B C M A. Sending M to the end
        // afterwards leaves B C A M.
        UILevelItem* item = ref.Get();
        if (!item) continue;
        if (const LevelSortingConfig* entry = table.Find(static_cast<int>(item->LevelKey())))
            item->GetNode().SetSiblingIndex(entry->index);
    }

    if (UIItemMysteryMonster* mystery = _itemMysteryMonster.Get()) mystery->GetNode().SetAsLastSibling();

    RemoteConfigControl* rc = RemoteConfigControl::instance.Get();
    // Without a remote config the native ads count as switched on.
    int nativeOn = rc ? rc->native_ads_on_off : 1;
    if (nativeOn != 0) {
        const int count = static_cast<int>(_listItemLevels.size());
        // The bound is the level tiles plus one for the mystery tile. With 6 level tiles n runs to
        // 7 and only 4 gets an ad; with 7 it runs to 8, so 4 and 8 do.
        for (int n = 1; n <= count + 1; ++n) {
            if (n % 4 != 0) continue;
            engine::Node* tile = engine::Templates::Instantiate(_itemNativeAdsPrefab.name, container);
            auto* native = tile ? tile->GetComponent<Hexlo::ItemNativeAds>() : nullptr;
            if (!native) {
                engine::Log::Error("UIScreenLevelSelection: native-ad tile template \"" +
                                   _itemNativeAdsPrefab.name + "\" has no Hexlo.ItemNativeAds at its root");
                if (tile) engine::Destroy(tile);
                continue;
            }
            native->Setup(n);
            _listItemNatives.push_back(native);
        }
    }

    // Comes last because the grid is made of the container's children, which are complete and
    // ordered only now.
    if (auto* grid = container->GetComponent<UILobbyGridLayout>()) grid->Layout();
}

// Does the base class's work itself instead of calling ScreenBase::OnShow, because the scroll view
// has to wake before the group and the flag change.
void UIScreenLevelSelection::OnShow() {
    // The scroll view and its tiles wake first: the tiles take their clicks and the native-ad
    // follower its event again.
    if (engine::ScrollRect* scroll = _itemScroller.Get()) scroll->GetNode().SetActive(true);
    FrameWorkUtility::SetActive(cvGroup.Get(), true, 0);
    isShowing = true;
    // isShowing is set first: the native canvas follower reads it when the event arrives.
    if (NativeListener* nl = NativeListener::Instance()) nl->RaiseNativeShow(true);
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->ShowCollap();

    DataUser* user = nullptr;
    if (DataManager* dm = DataManager::Instance()) user = dm->GetData<DataUser>();
    if (!user) engine::Log::Error("UIScreenLevelSelection: no user record; every tile is shown locked");
    for (std::size_t i = 0; i < _listItemLevels.size(); ++i) {
        UILevelItem* item = _listItemLevels[i].Get();
        if (!item) continue;
        // A level with no progress entry stays locked; if an index occurs twice, the first entry
        // decides.
        bool unlocked = false;
        if (user) {
            for (const auto& p : user->DataSave().LevelProgress) {
                if (p.LevelIndex == item->LevelIndex()) {
                    unlocked = p.IsUnlocked;
                    break;
                }
            }
        }
        // This is the tile's place in creation order, not its level index; the two differ as soon
        // as an earlier level was skipped.
        item->OnShow(static_cast<int>(i));
        item->SetUnlock(unlocked);
    }
}

void UIScreenLevelSelection::OnHide() {
    FrameWorkUtility::SetActive(cvGroup.Get(), false, 0);
    // Cleared before the event for the same reason as in OnShow: the follower reads the flag when
    // the event arrives.
    isShowing = false;
    if (NativeListener* nl = NativeListener::Instance()) nl->RaiseNativeShow(false);
    if (MRECCollapManager* collap = MRECCollapManager::Instance()) collap->HideAndStopCollap();
    // Hidden under a level, the lobby sleeps: its tiles' buttons would recompute their tint and
    // the scroll view re-clamp every frame for a screen nobody sees.
    if (engine::ScrollRect* scroll = _itemScroller.Get()) scroll->GetNode().SetActive(false);
}

void UIScreenLevelSelection::OnButtonSettingClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    DataUser* user = nullptr;
    if (DataManager* dm = DataManager::Instance()) user = dm->GetData<DataUser>();
    if (user && user->HasVibration()) platform::Device::Vibration().Vibrate(100);
    // ShowPopup returns null for a name it can't find, so the one log covers both a missing
    // manager and a missing popup.
    UIManager* ui = UIManager::Instance();
    // The settings popup is looked up by its registered name.
    if (!ui || !ui->ShowPopup("PopupSetting"))
        engine::Log::Error("UIScreenLevelSelection: popup PopupSetting is not registered");
}
