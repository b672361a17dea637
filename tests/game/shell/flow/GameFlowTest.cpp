// Start-up through the real scenes and the moves between lobby and level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/services/ads/AdProgressLog.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GameplayCanvas.h"
#include "game/shell/screens/UIScreenInitialize.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/shell/LobbyEnv.h"
#include "tests/support/AdDebugSwitch.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SourceTree.h"

using namespace shelltest;

namespace ShellFixture {

// The tiny level of the flow tests: counts its starts and leaves a "GAMEPLAY" tween and delayed
// call pending, plus an untagged delayed call.
class Level : public BaseLevelController {
    ENGINE_COMPONENT(Level, "ShellFixture.Level")
public:
    static inline int starts = 0;
    static inline int completions = 0;
    static inline int untaggedFired = 0;
    void StartLevel(LevelConfig* config) override {
        BaseLevelController::StartLevel(config);
        ++starts;
        engine::Tween::Scale(GetNode(), 1.5f, 1.0f).SetId(GameManager::GAMEPLAY).OnComplete([] {
            ++completions;
        });
        engine::Tween::DelayedCall(0.5f, [] { ++completions; }).SetId(GameManager::GAMEPLAY);
        engine::Tween::DelayedCall(0.5f, [] { ++untaggedFired; });
    }
    LevelConfig* Config() const { return _config; }
};
ENGINE_REGISTER_COMPONENT(ShellFixture::Level)

// A stand-in for one of the level's screens, registered under the name the game flow hides.
class FakeScreen : public ScreenBase {
    ENGINE_COMPONENT(FakeScreen, "ShellFixture.FakeScreen")
public:
    std::string name = "UIScreenIngame";
    int hides = 0;
    void OnHide() override { ++hides; }
    std::string GetName() override { return name; }
};
ENGINE_REGISTER_COMPONENT(ShellFixture::FakeScreen)

}  // namespace ShellFixture

namespace {

std::string Fixture(const char* file) {
    return support::ReadFixture(std::string("shell/") + file);
}

UIScreenLevelSelection* Lobby() {
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
}

bool LobbyShowing() {
    return support::GameHarness::LobbyShowing();
}

class GameFlowTest : public LobbyTest {
public:
    // The level's position in the shipped configuration (every configured level has one).
    static int ConfiguredIndex(LevelKey key) {
        auto* c = ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>();
        return c->IndexOf(c->GetConfig(key));
    }
    void SetUp() override {
        LobbyTest::SetUp();
        ShellFixture::Level::starts = ShellFixture::Level::completions = ShellFixture::Level::untaggedFired =
            0;
        // The levels whose templates "exist" (stand-ins over the shipped ones): the configuration
        // lists them in its play order.
        for (const char* name :
             {"levels/Orange", "levels/Sun", "levels/Mix1", "levels/Mint", "levels/UFO", "levels/Tree"})
            engine::Templates::Register(name, Fixture("TestLevel.json"), "TestLevel.json");
    }
    // The lobby tile of a level.
    static UILevelItem* TileOf(LevelKey key) {
        for (const auto& item : Lobby()->ListItemLevels())
            if (item && item->LevelKey() == key) return item.Get();
        ADD_FAILURE() << "no tile for level " << static_cast<int>(key);
        return nullptr;
    }
    // Boots from "Init" and steps until the lobby shows; returns the frame it showed in.
    int BootToLobby(int maxFrames = 800) {
        support::UseAdDebugSwitch();
        return support::GameHarness::BootToLobby(maxFrames) ? engine::Time::frameCount() : -1;
    }
};

TEST_F(GameFlowTest, BootTimeline) {
    struct Case {
        const char* name;
        bool debugSwitch;
        const char* bootAdLine;  // logged when the boot ad is asked for and none is ready
        int bannerRequests;      // the boot's; without the switch the lobby's collapsible rectangle adds one
    };
    const std::vector<Case> cases = {
        {"ad layer's debug switch on: no boot ad", true, nullptr, 1},
        {"switch off, no splash interstitial loaded", false, "Splash Interstitial ad is not ready yet.", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::LogCapture log;
        // No splash interstitial fills: the boot ad finds none ready.
        platform::AdScenario scenario = platform::AdScenario::Defaults();
        scenario.Of(platform::AdSlot::AdMobSplashInterstitial).fill = {false};
        platform::Sdk::SetScenario(scenario);
        support::UseAdDebugSwitch();
        engine::World::Get().LoadSceneAsync("Init");
        // Frame 1: "Init" starts and waits 0.8 s (48 frames); "Loading" swaps in at frame 50 and
        // GameManager starts; frame 51: managers, start screen, "Game" loading; 10 s (600 frames)
        // later, frame 651: the boot ad's continuation allows activation; frame 652: "Game" swaps
        // in and starts, and GoLobby's one-frame wait shows the lobby.
        Step(49);
        EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Init");
        Step();
        EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Loading");
        AdsManager::instance->isDebug = c.debugSwitch;
        DataManager* dataBefore = DataManager::Instance();
        ConfigManager* configBefore = ConfigManager::Instance();
        AudioManager* audioBefore = AudioManager::Instance();
        Step();  // 51
        UIScreenInitialize* start = GameManager::Instance()->_initScreen.Get();
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->isShowing);
        Step(240);  // 4 s of the 8 s bar
        EXPECT_EQ(start->_loadingPercentTMP->text(), "Loading 50%");
        Step(650 - 291);
        EXPECT_TRUE(AppOpenAdManager::instance->isStart);
        Step();  // 651
        EXPECT_FALSE(AppOpenAdManager::instance->isStart);
        EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Loading");
        EXPECT_FALSE(LobbyShowing());
        Step();  // 652
        EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Game");
        EXPECT_TRUE(LobbyShowing()) << "the lobby shows one frame after the activation is allowed";
        EXPECT_EQ(engine::Time::frameCount(), 652);
        Step(120);
        std::vector<std::string> unexpected;
        for (const auto& e : log.Texts(engine::LogLevel::Error))
            if (!IsAdProgressLine(e) && e != "=============== ShowBanner" &&
                e != "Splash Interstitial ad is not ready yet." && e.rfind("=====", 0) != 0 &&
                e.rfind("splash ad inter failed to load", 0) != 0 && e.rfind("===date: ", 0) != 0)
                unexpected.push_back(e);
        EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
        const auto errors = log.Texts(engine::LogLevel::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "=============== ShowBanner"), c.bannerRequests);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "Splash Interstitial ad is not ready yet."),
                  c.bootAdLine ? 1 : 0);
        // The managers "Loading" set up are the ones "Game" uses.
        EXPECT_EQ(DataManager::Instance(), dataBefore);
        EXPECT_EQ(ConfigManager::Instance(), configBefore);
        EXPECT_EQ(AudioManager::Instance(), audioBefore);
        EXPECT_EQ(engine::World::Get().FindObjectsOfType<GameManager>().size(), 1u);
        EXPECT_EQ(engine::World::Get().FindObjectsOfType<DataManager>().size(), 1u);
        // Every configured level has a tile. The table's first 26 places (the test levels, the shipped
        // drag-interface, companion and monster levels) come in its order; the levels appended to it
        // (Jaye and Red, then the later ones in level-key order) take their places by the sequential
        // moves, so Clock, moved before the tiles after it were made, ends up last; a native tile for
        // every fourth tile takes every fourth place (counted from 0) while there are natives; the
        // mystery tile comes last.
        ASSERT_EQ(Lobby()->ListItemLevels().size(), 41u);
        EXPECT_EQ(ChildOrder(Lobby()), (std::vector<std::string>{"Orange",
                                                                 "Yellow",
                                                                 "Sun",
                                                                 "Mix1",
                                                                 "N",
                                                                 "Grey",
                                                                 "Black",
                                                                 "Navi",
                                                                 "N",
                                                                 "Mint",
                                                                 "Blue",
                                                                 "Purple",
                                                                 "N",
                                                                 "UFO",
                                                                 "Tree",
                                                                 "Robot",
                                                                 "N",
                                                                 "Pink",
                                                                 "Hat",
                                                                 "White",
                                                                 "N",
                                                                 "Brown",
                                                                 "Grimace",
                                                                 "Amady",
                                                                 "N",
                                                                 "MonsterSB",
                                                                 "Hugiee",
                                                                 "Jumboo",
                                                                 "N",
                                                                 "Mommie",
                                                                 "Tumatu",
                                                                 "Napnap",
                                                                 "N",
                                                                 "Sheep",
                                                                 "Jaye",
                                                                 "Red",
                                                                 "N",
                                                                 "Yellow2",
                                                                 "PC",
                                                                 "Green",
                                                                 "N",
                                                                 "Dorn",
                                                                 "PinkiDoll",
                                                                 "SalesMan",
                                                                 "Woker",
                                                                 "Thanos",
                                                                 "Doll2",
                                                                 "TuneTuneTuneSahur",
                                                                 "ChimpanziniBananini",
                                                                 "BrrBrrPatapim",
                                                                 "Clock",
                                                                 "M"}));
    }
}

TEST_F(GameFlowTest, GameSceneMissingStopsOnTheStartScreen) {
    engine::World::Get().SetSceneBuilder([](const std::string& name) -> std::unique_ptr<engine::Scene> {
        if (name == "Game") return nullptr;
        return engine::Templates::BuildScene(name);
    });
    engine::LogCapture log;
    EXPECT_EQ(BootToLobby(900), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NO SCENE FOUND!"));
    EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Loading");
    EXPECT_TRUE(GameManager::Instance()->_initScreen->isShowing);
    EXPECT_FALSE(log.Contains("ShowBanner"));
    engine::World::Get().SetSceneBuilder(
        [](const std::string& name) { return engine::Templates::BuildScene(name); });
}

TEST_F(GameFlowTest, PlayReplayNextAndLobby) {
    ASSERT_EQ(BootToLobby(), 652);
    GameManager* gm = GameManager::Instance();
    auto* fake = engine::World::Get()
                     .ActiveScene()
                     ->CreateRoot("FakeIngame")
                     ->AddComponent<ShellFixture::FakeScreen>();
    UIManager::Instance()->dicScreens[fake->GetName()] = fake;
    engine::Node* gameplay = GameplayCanvas::Instance()->NodePtr();

    // A tile tap plays its level under the gameplay canvas and hides the lobby.
    Step(60);  // let the punch cascade settle
    UILevelItem* mint = TileOf(LevelKey::Mint);
    ASSERT_NE(mint, nullptr);
    mint->HandleLevelClick();
    EXPECT_FALSE(LobbyShowing());
    EXPECT_EQ(gm->CurrentLevel(), LevelKey::Mint);
    EXPECT_EQ(gm->CurrentLevelIndex(), ConfiguredIndex(LevelKey::Mint)) << "its configured position";
    auto* level = dynamic_cast<ShellFixture::Level*>(gm->CurrentLevelController());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->NodePtr()->Parent(), gameplay);
    EXPECT_EQ(level->Config()->LevelKey, LevelKey::Mint);
    EXPECT_EQ(fake->hides, 0) << "nothing was being played";

    // Replay: the old instance goes, a fresh one starts.
    engine::Ref<ShellFixture::Level> first(level);
    gm->PlayLevel(gm->CurrentLevel());
    EXPECT_FALSE(first) << "the old level is destroyed";
    auto* second = dynamic_cast<ShellFixture::Level*>(gm->CurrentLevelController());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(ShellFixture::Level::starts, 2);
    EXPECT_EQ(fake->hides, 1) << "the level's screens are hidden";

    // Next walks the whole level list in its configured order (every level has content), and
    // from the last one round to the first.
    const auto& list =
        ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>()->LevelConfigs();
    ASSERT_EQ(list.size(), 41u);
    gm->PlayLevel(list.front()->LevelKey);
    for (std::size_t i = 1; i <= list.size(); ++i) {
        gm->PlayNextLevel();
        const LevelKey expected = list[i % list.size()]->LevelKey;
        EXPECT_EQ(gm->CurrentLevel(), expected) << "after the level at " << i - 1;
        EXPECT_EQ(gm->CurrentLevelIndex(), ConfiguredIndex(expected));
    }
    EXPECT_EQ(gm->CurrentLevel(), LevelKey::Orange);
    Step();
    EXPECT_EQ(gameplay->ChildCount(), 1u) << "only the current level is left";

    // Home: the level goes, the lobby shows one frame later.
    engine::StartTask(gm, gm->GoLobby());
    EXPECT_EQ(gm->CurrentLevel(), LevelKey::None);
    EXPECT_EQ(gm->CurrentLevelController(), nullptr);
    EXPECT_FALSE(LobbyShowing());
    Step();
    EXPECT_TRUE(LobbyShowing());

    // Lobby from the lobby: music back, no screen hidden, the lobby shown again.
    const int hides = fake->hides;
    AudioManager* audio = AudioManager::Instance();
    if (!audio->musicSource) audio->musicSource = audio->GetNode().AddComponent<engine::AudioSource>();
    audio->PauseMusic();
    ASSERT_EQ(audio->musicSource->volume(), 0.0f);
    engine::StartTask(gm, gm->GoLobby());
    Step();
    EXPECT_EQ(audio->musicSource->volume(), 1.0f);
    EXPECT_EQ(fake->hides, hides);
    EXPECT_TRUE(LobbyShowing());
}

TEST_F(GameFlowTest, LeavingALevelKillsItsGameplayTweensWithoutCompleting) {
    ASSERT_EQ(BootToLobby(), 652);
    GameManager* gm = GameManager::Instance();
    gm->PlayLevel(LevelKey::Orange);
    Step(6);
    engine::StartTask(gm, gm->GoLobby());
    Step(180);
    EXPECT_EQ(ShellFixture::Level::completions, 0) << "no GAMEPLAY completion ran";
    EXPECT_EQ(ShellFixture::Level::untaggedFired, 1) << "an untagged delayed call is not the game flow's";
    // Replaying kills them too.
    gm->PlayLevel(LevelKey::Orange);
    Step(6);
    gm->PlayLevel(LevelKey::Orange);
    Step(180);
    EXPECT_EQ(ShellFixture::Level::completions, 2) << "only the last instance's tween and call complete";
}

TEST_F(GameFlowTest, PlayLevelWithoutAConfigStaysWhereThePlayerIs) {
    ASSERT_EQ(BootToLobby(), 652);
    GameManager* gm = GameManager::Instance();
    engine::LogCapture log;
    gm->PlayLevel(LevelKey::TuneTuneTuneSahur1);  // not configured
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level config for TuneTuneTuneSahur1"));
    EXPECT_TRUE(LobbyShowing());
    gm->PlayLevel(LevelKey::Mint);
    BaseLevelController* mint = gm->CurrentLevelController();
    gm->PlayLevel(LevelKey::None);
    EXPECT_EQ(gm->CurrentLevel(), LevelKey::Mint);
    EXPECT_EQ(gm->CurrentLevelController(), mint);
    EXPECT_FALSE(mint->IsDestroyed());
}

// The lobby decides its tiles without building level templates: one that cannot build shows its
// tile, and playing it is refused where the player is.
TEST_F(GameFlowTest, ALevelWhoseTemplateCannotBuildIsRefusedWhenPlayed) {
    engine::Templates::Register(
        "levels/Sun", R"({"name":"Sun","components":[{"type":"NoSuchComponentHere"}]})", "Sun.json");
    ASSERT_EQ(BootToLobby(), 652);
    EXPECT_NE(TileOf(LevelKey::Sun), nullptr);
    GameManager* gm = GameManager::Instance();
    engine::LogCapture log;
    gm->PlayLevel(LevelKey::Sun);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "level template \"levels/Sun\" of Sun cannot be built"));
    EXPECT_EQ(gm->CurrentLevelController(), nullptr);
    EXPECT_TRUE(LobbyShowing());
}

TEST_F(GameFlowTest, LockedTileIgnoresTapsAndUnlocksByVideo) {
    ASSERT_EQ(BootToLobby(), 652);
    User()->DataSave().LevelProgress[ConfiguredIndex(LevelKey::UFO)].IsUnlocked = false;
    Lobby()->OnShow();
    Step(90);
    UILevelItem* ufo = TileOf(LevelKey::UFO);
    ASSERT_NE(ufo, nullptr);
    EXPECT_FALSE(ufo->_button->IsInteractable());
    ufo->_button->Press();  // a click on a locked tile does nothing
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::None);
    ufo->_watchAdUnlockButton->Press();
    EXPECT_TRUE(ufo->_button->IsInteractable());
    ufo->_button->Press();
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::UFO);
}

}  // namespace

#include "engine/ui/ScrollRect.h"

namespace {

// Every level of the built-in table with a (test) template: the full lobby grid, taller than the
// screen, scrolls under a drag, and a tap on a tile plays its level.
TEST(LobbyGridTest, FullLobbyScrollsAndTilesPlay) {
    support::GameHarness h;
    const std::string level = Fixture("TestLevel.json");
    for (const char* name :
         {"Orange", "Yellow",    "Sun",   "Mix1",  "Grey",  "Black",    "Navi",   "Mint",  "Blue",
          "Purple", "UFO",       "Tree",  "Robot", "Pink",  "Hat",      "White",  "Brown", "Grimace",
          "Amanda", "Cameraman", "Huggy", "Jumbo", "Mommy", "MrTomato", "Nabnab", "Sheep"})
        engine::Templates::Register(std::string("levels/") + name, level, "TestLevel.json");
    support::UseAdDebugSwitch();
    ASSERT_TRUE(h.BootToLobby(800));
    UIScreenLevelSelection* lobby = Lobby();
    ASSERT_EQ(lobby->ListItemLevels().size(), 41u);  // every configured level
    ASSERT_EQ(lobby->ListItemNatives().size(), 10u);
    h.Step(120);  // the punch cascade

    engine::ScrollRect* scroll = lobby->_itemScroller.Get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->contentRect().height, scroll->viewRect().height) << "the grid is taller than its view";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";
    h.Screenshot("/tmp/makeover-lobby-top.png");
    // A drag that starts on a level's tile scrolls the grid and plays no level; so does one that
    // starts between two tiles, on no tile at all.
    const engine::Vector2 onTile = support::GameHarness::CentreOf(&lobby->ListItemLevels()[0]->GetNode());
    h.Drag(onTile, onTile + engine::Vector2(0, 400), 20);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f) << "a drag from a tile scrolls the grid";
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::None) << "a drag from a tile is not a tap";
    scroll->SetVerticalNormalizedPosition(1.0f);
    const engine::Rect left =
        lobby->ListItemLevels()[0]->GetNode().GetComponent<engine::RectTransform>()->WorldBounds();
    const engine::Rect right =
        lobby->ListItemLevels()[1]->GetNode().GetComponent<engine::RectTransform>()->WorldBounds();
    ASSERT_LT(left.xMax(), right.xMin());
    const float gapX = (left.xMax() + right.xMin()) / 2;
    h.Drag(engine::Vector2(gapX, left.yMin()), engine::Vector2(gapX, left.yMin() + 400), 20);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f) << "a drag between the tiles scrolls the grid";
    h.Drag(engine::Vector2(540, 500), engine::Vector2(540, 1500), 20);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f) << "a drag scrolls the grid";
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::None) << "a drag is not a tap";
    h.Screenshot("/tmp/makeover-lobby-scrolled.png");

    // A tile scrolled into view takes a tap.
    UILevelItem* purple = lobby->ListItemLevels()[9].Get();
    EXPECT_EQ(purple->LevelKey(), LevelKey::Purple);
    h.Tap(purple->_avatar->NodePtr());
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Purple);
    EXPECT_FALSE(lobby->isShowing);
    engine::Templates::ClearRegistered();
}

}  // namespace
