// The lobby: tiles from the configuration and the level-sorting table, the sequential moves, the
// mystery tile, native-ad tiles, locks from the save, the punch cascade and the native-ad event.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/consent/ConsentGate.h"
#include "game/shell/screens/lobby/NativeAdsLobbyScreen.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/shell/LobbyEnv.h"

using namespace shelltest;

namespace {

// The built-in levels in ascending key number, without 6, 24, 28 and 29. Used as a creation order
// that differs from the table's order, which shows the effect of the one-by-one moves.
std::vector<LevelKey> BuiltInKeysByNumber() {
    std::vector<LevelKey> keys;
    for (int n :
         {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 30})
        keys.push_back(static_cast<LevelKey>(n));
    return keys;
}

// The same 26 levels in the order of the built-in table: the position in this list is the table
// index, so Orange is 0 and Amady 18. The tests also cut this list short to get a lobby with a
// given number of levels.
std::vector<LevelKey> BuiltInKeysByIndex() {
    return {LevelKey::Orange, LevelKey::Yellow, LevelKey::Sun,     LevelKey::Mix1,   LevelKey::Grey,
            LevelKey::Black,  LevelKey::Navi,   LevelKey::Mint,    LevelKey::Blue,   LevelKey::Purple,
            LevelKey::UFO,    LevelKey::Tree,   LevelKey::Robot,   LevelKey::Pink,   LevelKey::Hat,
            LevelKey::White,  LevelKey::Brown,  LevelKey::Grimace, LevelKey::Amady,  LevelKey::MonsterSB,
            LevelKey::Hugiee, LevelKey::Jumboo, LevelKey::Mommie,  LevelKey::Tumatu, LevelKey::Napnap,
            LevelKey::Sheep};
}

// Turns keys into names so they can be compared with the child order, in which the mystery tile
// appears as "M".
std::vector<std::string> Names(const std::vector<LevelKey>& keys) {
    std::vector<std::string> out;
    for (LevelKey k : keys) out.push_back(ToString(k));
    return out;
}

// Tiles are created in collection order, and then each is moved to its table index in turn. The
// result therefore depends on the creation order, and replacing the moves by a sort would change
// the second and third case.
TEST_F(LobbyTest, BuiltInTableOrder) {
    struct Case {
        const char* name;
        std::vector<LevelKey> collection;
        std::vector<std::string> expected;  // tiles then the mystery tile (native tiles off)
    };
    std::vector<std::string> tableOrder = Names(BuiltInKeysByIndex());
    tableOrder.push_back("M");
    // The third case can be followed by hand. The tiles start as Sheep, Amady, Orange. Sheep goes
    // to index 25, past the end, so it lands last: Amady, Orange, Sheep. Amady goes to 18 and also
    // lands last: Orange, Sheep, Amady. Orange goes to 0, where it already is.
    const std::vector<Case> cases = {
        {"collection in the lobby's order: the table's order", BuiltInKeysByIndex(), tableOrder},
        // Moves one after the other in creation order are not a sort: Amady (index 18) is moved
        // while the tiles that end up before it are not in place yet.
        {"collection in key-number order",
         BuiltInKeysByNumber(),
         {"Orange", "Yellow", "Sun",   "Mix1",   "Amady",  "Black",     "Navi",   "Grey",  "Grimace",
          "Purple", "Blue",   "Mint",  "Hat",    "UFO",    "MonsterSB", "Tree",   "Robot", "Pink",
          "Hugiee", "White",  "Brown", "Jumboo", "Mommie", "Tumatu",    "Napnap", "Sheep", "M"}},
        {"three levels, backwards",
         {LevelKey::Sheep, LevelKey::Amady, LevelKey::Orange},
         {"Orange", "Sheep", "Amady", "M"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an emptied world and its own managers, so no tiles or singletons
        // of the case before remain.
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        // The managers come before the lobby, because loading the lobby reads the collection and
        // the native-ad setting.
        AddKeptManagers(MakeCollection(c.collection), /*nativeAdsOnOff=*/0);
        UIScreenLevelSelection* lobby = LoadLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(ChildOrder(lobby), c.expected);
        EXPECT_TRUE(lobby->ListItemNatives().empty());
    }
}

// Native-ad tiles take every fourth position beginning at 4. The cases fit (levels + 1) / 4 in
// whole numbers, the extra one being the mystery tile: 2 levels give 0, 3 give 1, 7 give 2 and 26
// give 6.
TEST_F(LobbyTest, NativeAdTilePositions) {
    struct Case {
        int levels;
        int nativeOn;
        std::vector<int> positions;
    };
    // The value 5 in the last case shows that the setting is not compared with 1: 5 also switches
    // the tiles on.
    const std::vector<Case> cases = {
        {2, 1, {}}, {3, 1, {4}}, {26, 1, {4, 8, 12, 16, 20, 24}}, {26, 0, {}}, {7, 5, {4, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, native_ads_on_off " + std::to_string(c.nativeOn));
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        std::vector<LevelKey> keys = BuiltInKeysByIndex();
        // Cuts the list to the first few levels; the cases ask for 26 at most, so it does not
        // grow.
        keys.resize(static_cast<std::size_t>(c.levels));
        AddKeptManagers(MakeCollection(keys), c.nativeOn);
        UIScreenLevelSelection* lobby = LoadLobby();
        ASSERT_NE(lobby, nullptr);
        std::vector<int> positions;
        for (auto& n : lobby->ListItemNatives()) {
            // The sibling index counts from 0 and includes the level tiles, so position 4 is the
            // fifth child.
            positions.push_back(n->GetNode().GetSiblingIndex());
            EXPECT_FALSE(n->GetNode().ActiveSelf()) << "native tiles start hidden";
            EXPECT_FALSE(n->isShowing);
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(static_cast<int>(lobby->ListItemLevels().size()), c.levels);
    }
}

// A level needs an entry in the active table to get a tile. Which table is active depends on the
// debug switch and on whether the scene's text parses.
TEST_F(LobbyTest, WhichLevelsGetATile) {
    struct Case {
        const char* name;
        std::string table;  // the scene's table (debug switch on); empty: the built-in one
        bool debugSwitch;
        std::vector<LevelKey> collection;
        std::vector<std::string> expected;
        const char* errorFragment;
    };
    // The entries are made to collide. Mint is listed twice, first with turn_on 2 and then with 0,
    // so the first entry must win for it to appear. Mint and Jaye share index 0.
    const std::string table = R"({"levelConfigs":[{"lv_id":6,"lv_name":"Native","index":0,"turn_on":1},)"
                              R"({"lv_id":19,"lv_name":"UFO","index":1,"turn_on":0},)"
                              R"({"lv_id":22,"lv_name":"Mint","index":0,"turn_on":2},)"
                              R"({"lv_id":22,"lv_name":"Mint","index":5,"turn_on":0},)"
                              R"({"lv_id":34,"lv_name":"Jaye","index":0,"turn_on":1}]})";
    // In the first case Mint is created before Jaye and both move to index 0. The later move
    // pushes the earlier tile back, so Jaye comes first. Sun has no entry and gets no tile.
    const std::vector<Case> cases = {
        {"Native never, turn_on 0 hidden, any other value shown, first entry wins, a missing entry hides",
         table,
         true,
         {LevelKey::Native, LevelKey::UFO, LevelKey::Mint, LevelKey::Sun, LevelKey::Jaye},
         {"Jaye", "Mint", "M"},
         nullptr},
        {"debug switch off: the scene's table is ignored (the Game scene's default names Jaye)",
         table,
         false,
         {LevelKey::Jaye, LevelKey::UFO},
         {"Jaye", "UFO", "M"},
         nullptr},
        {"a table that does not parse: the built-in one",
         "{\"levelConfigs\":[{\"lv_id\":\"x\"}]}",
         true,
         {LevelKey::Jaye, LevelKey::UFO},
         {"UFO", "M"},
         "does not parse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        engine::Templates::ClearRegistered();
        scene = engine::World::Get().CreateScene("Test");
        // Capturing starts before the managers and the lobby are built, so that errors logged
        // during loading are included.
        engine::LogCapture log;
        AddKeptManagers(MakeCollection(c.collection), 0);
        UIScreenLevelSelection* lobby = LoadLobby(c.table, c.debugSwitch);
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(ChildOrder(lobby), c.expected);
        // The test's audio manager has no clip table; its lines are not the lobby's.
        std::vector<std::string> errors;
        for (auto& e : log.Texts(engine::LogLevel::Error))
            if (e.rfind("Miss AudioType", 0) != 0) errors.push_back(e);
        if (c.errorFragment) {
            // Exactly one error is required, and the ASSERT also protects the access to errors[0].
            // Cases without an expected fragment must log no error at all, apart from the audio
            // lines filtered out above.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.errorFragment), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

// The lobby reads the lock state from the save when it is shown, so a change made in the meantime
// appears with the next show.
TEST_F(LobbyTest, LocksFollowTheSaveOnEveryShow) {
    AddKeptManagers(MakeCollection({LevelKey::Orange, LevelKey::Yellow, LevelKey::Sun}), 0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    DataUser* user = User();
    // Set directly in the save before the first show; the levels on either side stay unlocked,
    // which catches an index that is off by one.
    user->DataSave().LevelProgress[1].IsUnlocked = false;
    lobby->OnShow();
    // A tile counts as locked when the lock panel is visible and the button takes no taps.
    auto locked = [&](int i) {
        UILevelItem* item = lobby->ListItemLevels()[static_cast<std::size_t>(i)].Get();
        return item->_lockPanel->ActiveSelf() && !item->_button->interactable();
    };
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(locked(1));
    EXPECT_FALSE(locked(2));
    // Unlocks in the data while the lobby is open. The test then hides and shows the lobby,
    // because the show is what refreshes the tiles.
    user->UnlockLevel(1);
    lobby->OnHide();
    lobby->OnShow();
    EXPECT_FALSE(locked(1));
}

// An unlock earned by watching a video has to be on disk straight away, or the player would lose
// it if the app is closed.
TEST_F(LobbyTest, RewardedUnlockIsSavedAtOnce) {
    // Preferences must be on disk here, otherwise nothing could be read back after Restart.
    UseDiskPrefs();
    AddKeptManagers(MakeCollection({LevelKey::Orange, LevelKey::Yellow}), 0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    // The locked state is written to disk first. If the unlock were not saved, the reload at the
    // end would therefore find a locked level.
    User()->DataSave().LevelProgress[1].IsUnlocked = false;
    User()->SaveData();
    lobby->OnShow();
    UILevelItem* tile = lobby->ListItemLevels()[1].Get();
    ASSERT_TRUE(tile->_lockPanel->ActiveSelf());
    tile->HandleUnlockButtonClick();  // the debug switch grants the video at once
    EXPECT_FALSE(tile->_lockPanel->ActiveSelf());
    EXPECT_TRUE(tile->_button->interactable());

    // The test does not call SaveData between the tap and this restart, so the saved unlock can
    // come just from the tap itself.
    Restart();  // killed before any pause or quit
    // The data manager alone is enough to read the save, so the lobby is not loaded again.
    AddConfigManager(MakeCollection({LevelKey::Orange, LevelKey::Yellow}));
    AddDataManager();
    EXPECT_TRUE(User()->DataSave().LevelProgress[1].IsUnlocked);
}

// The cascade must not slow down with the game. At time scale 0.25 a scaled delay of 0.35 s would
// take 1.4 s of real time and miss the window checked below.
TEST_F(LobbyTest, PunchCascadeRunsOnRealTime) {
    AddKeptManagers(MakeCollection({LevelKey::Orange, LevelKey::Yellow, LevelKey::Sun}), 0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    engine::Time::SetTimeScale(0.25f);
    Step();
    lobby->OnShow();
    // A tile counts as punching while a tween runs on its picture's transform. The tween is looked
    // up by target, so punching another node of the tile would not be seen here.
    auto punching = [&](int i) {
        return engine::Tween::IsTweening(
            &lobby->ListItemLevels()[static_cast<std::size_t>(i)]->_avatar->GetNode().Transform());
    };
    const double shownAt = engine::Time::unscaledTime();
    // -1 means not started yet, which lets the loop store the first frame of the punch and ignore
    // the later ones.
    std::vector<double> started(3, -1);
    // Ninety frames are 1.5 s, ample for the last start at 2 x 0.35 = 0.7 s.
    for (int f = 0; f < 90; ++f) {
        Step();
        for (int i = 0; i < 3; ++i)
            if (started[static_cast<std::size_t>(i)] < 0 && punching(i))
                started[static_cast<std::size_t>(i)] = engine::Time::unscaledTime() - shownAt;
    }
    // Tile i starts i x 0.35 s of real time after the show, whatever the time scale.
    for (int i = 0; i < 3; ++i) {
        // A start can be noticed up to one frame late, so the window for tile 1 runs from 0.35 to
        // about 0.367 s.
        EXPECT_GE(started[static_cast<std::size_t>(i)], i * 0.35 - 1e-6) << i;
        EXPECT_LT(started[static_cast<std::size_t>(i)], i * 0.35 + 1.0 / 60 + 1e-6) << i;
    }
}

// Converts seconds to whole frames at 60 per second. Adding 0.5 before the cast rounds to the
// nearest frame: 0.1 s becomes 6 frames, even if the product comes out slightly below 6.
void StepSeconds(double s) {
    Step(static_cast<int>(s * 60 + 0.5));
}

// Ads are loaded one at a time, and a loaded ad waits until the lobby is fully opaque. Filling a
// tile leads to the next load, until an ad arrives that finds no free tile.
TEST_F(LobbyTest, NativeAdsFillTheTilesInOrderOnlyAtFullOpacity) {
    platform::AdScenario ads = platform::AdScenario::Defaults();
    // Half a second per load keeps the fills apart, so the test can observe the state with just
    // one tile filled.
    ads.Of(platform::AdSlot::AdMobNative).loadSeconds = 0.5;
    platform::Sdk::SetScenario(ads);
    // Consent is settled before the managers are created, so ad requests are not held back by an
    // open decision.
    ConsentGate::Decide(platform::ConsentStatus::NotRequired, "lobby test");
    scene = engine::World::Get().CreateScene("Test");
    std::vector<LevelKey> keys = BuiltInKeysByIndex();
    // Eleven levels and the mystery tile give 12 / 4 = 3 native tiles.
    keys.resize(11);
    AddKeptManagers(MakeCollection(keys));
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->ListItemNatives().size(), 3u) << "tiles at 4, 8 and 12";
    auto* filler = engine::World::Get().FindFirstObjectOfType<NativeAdsLobbyScreen>();
    ASSERT_NE(filler, nullptr);
    auto filled = [&] {
        int n = 0;
        for (auto& t : lobby->ListItemNatives()) n += t->isShowing;
        return n;
    };
    // Five seconds are ten times the load time, so an ad is certainly ready and the opacity is
    // what holds it back.
    lobby->cvGroup->SetAlpha(0.99f);
    StepSeconds(5);
    EXPECT_TRUE(filler->NativeLoaded()) << "an ad waits";
    EXPECT_EQ(filled(), 0) << "alpha 0.99 never fills";
    lobby->cvGroup->SetAlpha(1.0f);
    // Six frames suffice for the waiting ad, but not for the next one, which needs 0.5 s to load.
    StepSeconds(0.1);
    EXPECT_EQ(filled(), 1);
    EXPECT_TRUE(lobby->ListItemNatives()[0]->isShowing) << "list order";
    EXPECT_EQ(lobby->ListItemNatives()[0]->headline->text(), "Test Ad 1: Makeover Studio");
    // The tile's views are registered with the ad, so the network counts its impression.
    ASSERT_NE(filler->AdNative(), nullptr);
    // Pairs of ad asset and the name of the node that shows it. The order counts in the
    // comparison, and the call-to-action is registered with its label node.
    const std::vector<std::pair<std::string, std::string>> registered = {{"icon", "Icon"},
                                                                         {"adchoices", "AdChoices"},
                                                                         {"headline", "Headline"},
                                                                         {"cta", "Label"},
                                                                         {"advertiser", "Advertiser"}};
    EXPECT_EQ(filler->AdNative()->RegisteredViews(), registered);
    // Enough time for the two remaining tiles and for one more ad that finds no place.
    StepSeconds(5);
    EXPECT_EQ(filled(), 3);
    EXPECT_EQ(platform::Sdk::StandIns().admob.Recorder().Count("impression", "admob.native"), 3)
        << "one impression per filled tile; the dropped fourth ad makes none";
    EXPECT_TRUE(filler->RequestsEnded()) << "the fourth ad finds no tile and ends the requests";
    // Three ads for the tiles plus the one that was dropped. The number must not change during the
    // next 10 s, which shows that requesting has stopped for good.
    const int loads = platform::Sdk::StandIns().admob.Recorder().Count("load", "admob.native");
    EXPECT_EQ(loads, 4);
    StepSeconds(10);
    EXPECT_EQ(platform::Sdk::StandIns().admob.Recorder().Count("load", "admob.native"), loads);
}

// The retry delay runs on real time, so the lobby keeps asking for ads while the game is frozen.
TEST_F(LobbyTest, FailedNativeLoadsRetryEveryFiveRealSecondsAtTimeScaleZero) {
    platform::AdScenario ads = platform::AdScenario::Defaults();
    // No load is ever filled, and each fails without delay, so the gap between two loads is the
    // retry delay alone.
    ads.Of(platform::AdSlot::AdMobNative).fill = {false};
    ads.Of(platform::AdSlot::AdMobNative).loadSeconds = 0;
    platform::Sdk::SetScenario(ads);
    ConsentGate::Decide(platform::ConsentStatus::NotRequired, "lobby test");
    scene = engine::World::Get().CreateScene("Test");
    std::vector<LevelKey> keys = BuiltInKeysByIndex();
    keys.resize(5);
    AddKeptManagers(MakeCollection(keys));
    ASSERT_NE(LoadLobby(), nullptr);
    StepSeconds(1);
    engine::Time::SetTimeScale(0);
    // Together with the first second this gives 21.5 s, room for loads at about 0, 5, 10, 15 and
    // 20 s, which explains the minimum of 5 below.
    StepSeconds(20.5);
    engine::Time::SetTimeScale(1);
    std::vector<double> at;
    for (const auto& r : platform::Sdk::StandIns().admob.Recorder().Records())
        if (r.what == "load" && r.format == "admob.native") at.push_back(r.at.realTime);
    ASSERT_GE(at.size(), 5u);
    // The tolerance of 0.1 s covers the frames on which a retry can fall. Starting at index 1
    // compares each load with the one before.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 5.0, 0.1) << "gap " << i;
}

// Listeners that read isShowing inside the native event must find the new value. The handler
// stores both values at the moment of the event, so a flag changed afterwards would show up as a
// pair that differs.
TEST_F(LobbyTest, IsShowingChangesBeforeTheNativeEvent) {
    AddKeptManagers(MakeCollection({LevelKey::Orange}), 0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    std::vector<std::pair<bool, bool>> seen;  // (event value, lobby isShowing)
    NativeListener::Instance()->OnNativeShow.Add([&](bool shown) {
        seen.push_back({shown, lobby->isShowing});
    });
    lobby->OnShow();
    lobby->OnHide();
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
}

TEST_F(LobbyTest, MysteryTileWithoutItsPopupLogsAndDoesNothing) {
    AddKeptManagers(MakeCollection({LevelKey::Orange}), 0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    // The entries are removed after the lobby has loaded, so it is the click that has to cope with
    // a popup that is not found.
    UIManager::Instance()->dicPopups.erase("UIPopupComingSoon");
    UIManager::Instance()->dicPopups.erase("PopupSetting");
    engine::LogCapture log;
    lobby->_itemMysteryMonster->OnClick();
    lobby->OnButtonSettingClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIPopupComingSoon is not registered"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupSetting is not registered"));
}

}  // namespace

namespace shelltest {

// The level key is an internal name and must not appear on a tile. The test sets different
// pictures for two levels and looks through the texts in both lock states.
TEST_F(LobbyTest, TilesShowTheirPictureAndPrintNoLevelKey) {
    auto collection = MakeCollection({LevelKey::UFO, LevelKey::Sheep});
    // The pictures are set in the collection before the managers and the lobby use it.
    collection->LevelConfigs()[0]->LevelButton = engine::SpriteName("lobby/ufo");
    collection->LevelConfigs()[1]->LevelButton = engine::SpriteName("lobby/sheep");
    AddKeptManagers(collection, /*nativeAdsOnOff=*/0);
    UIScreenLevelSelection* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->ListItemLevels().size(), 2u);
    const char* pictures[] = {"lobby/ufo", "lobby/sheep"};
    const char* keys[] = {"UFO", "Sheep"};
    for (std::size_t i = 0; i < 2; ++i) {
        UILevelItem* item = lobby->ListItemLevels()[i].Get();
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(item->_avatar->spriteName(), pictures[i]);
        // Locked or not, the only words on a tile are the unlock button's.
        for (bool unlocked : {false, true}) {
            // Both states are needed because the unlock button's text belongs to the locked look.
            item->SetUnlock(unlocked);
            for (engine::Text* text : item->GetNode().GetComponentsInChildren<engine::Text>(true)) {
                // Searches for the key as a part of the text, so "Level UFO" would fail too; the
                // next check is stricter and names the one text allowed.
                EXPECT_EQ(text->text().find(keys[i]), std::string::npos) << text->Path();
                EXPECT_TRUE(text->text().empty() || text->text() == "Unlock")
                    << text->Path() << ": " << text->text();
            }
        }
    }
}

}  // namespace shelltest

namespace shelltest {

// However many tiles the lobby holds, scrolling to the end brings the last row wholly into the
// scroll view (and the first row back at the top), native-ad tiles shown or not.
TEST_F(LobbyTest, TheLastRowScrollsWhollyIntoView) {
    struct Case {
        int levels;
        int nativeOn;
    };
    // Covers a short list, a list in the middle with native tiles off and on, and the full set.
    // The native tiles change the number of rows, so the content height has to follow what is
    // really shown.
    for (const Case c : {Case{4, 0}, Case{17, 0}, Case{17, 1}, Case{26, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.levels << " levels, native tiles " << c.nativeOn);
        engine::World::Get().Reset();
        engine::Templates::ClearRegistered();
        scene = engine::World::Get().CreateScene("Test");
        std::vector<LevelKey> keys;
        // Takes the first entries of a fixed list of 26 keys, as many as the case asks for.
        for (LevelKey k :
             {LevelKey::Orange,    LevelKey::Sun,    LevelKey::Mix1,   LevelKey::Mint,    LevelKey::UFO,
              LevelKey::Tree,      LevelKey::Red,    LevelKey::Jaye,   LevelKey::Grimace, LevelKey::Amady,
              LevelKey::MonsterSB, LevelKey::Hugiee, LevelKey::Jumboo, LevelKey::Mommie,  LevelKey::Tumatu,
              LevelKey::Napnap,    LevelKey::Sheep,  LevelKey::Yellow, LevelKey::Grey,    LevelKey::Black,
              LevelKey::Navi,      LevelKey::Blue,   LevelKey::Purple, LevelKey::Robot,   LevelKey::Pink,
              LevelKey::Hat})
            if (static_cast<int>(keys.size()) < c.levels) keys.push_back(k);
        AddKeptManagers(MakeCollection(keys), c.nativeOn);
        UIScreenLevelSelection* lobby = LoadLobby();
        ASSERT_NE(lobby, nullptr);
        lobby->OnShow();
        // Native tiles show as their ads load; the punch cascade ends.
        Step(12 * 60);
        engine::Node* scroll = lobby->GetNode().Find("Scroll");
        ASSERT_NE(scroll, nullptr);
        engine::ScrollRect* scroller = scroll->GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroller, nullptr);
        // Returns the lowest and highest world Y of a rectangle, so tiles and the scroll view can
        // be compared in the same coordinates, however they are nested.
        auto box = [](engine::RectTransform& rt) {
            const auto corners = rt.GetWorldCorners();
            float y0 = corners[0].y, y1 = corners[0].y;
            for (const auto& p : corners) {
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            return std::pair<float, float>{y0, y1};
        };
        const auto view = box(scroll->Transform());
        engine::Node* last = nullptr;
        engine::Node* first = nullptr;
        // Goes through the children in order and skips inactive ones. A native tile without an ad
        // takes no part, so it must not be taken for the last row.
        for (auto& ch : lobby->_itemContainer->Children())
            if (ch->ActiveInHierarchy()) {
                if (!first) first = ch.get();
                last = ch.get();
            }
        ASSERT_NE(last, nullptr);
        scroller->ScrollBy(100000);  // far past the end: clamped
        // Two frames let the scroll position and the layout take effect before the corners are
        // read.
        Step(2);
        // Both edges of the last tile must lie inside the view, with half a unit allowed for
        // rounding. Checking just the bottom would also accept a list scrolled too far.
        EXPECT_GE(box(last->Transform()).first, view.first - 0.5f) << "the last row's bottom is in view";
        EXPECT_LE(box(last->Transform()).second, view.second + 0.5f);
        // Scrolls back by the same large amount to check the limit at the other end, where the
        // first tile must not stick out above the view.
        scroller->ScrollBy(-100000);
        Step(2);
        EXPECT_LE(box(first->Transform()).second, view.second + 0.5f) << "the first row's top is in view";
    }
}

}  // namespace shelltest
