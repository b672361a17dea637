// The UFO level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game (Init -> Loading -> Game), plus the level's timing and branch edge cases and leaving
// it through Home at random moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Templates.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/UFO/Crowbar.h"
#include "game/levels/UFO/Step5Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkStep;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class UFOEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("UFO"); }
};

// ---- the four answer combinations ---------------------------------------------------------------

TEST_F(UFOEndToEnd, EveryOfferCombinationReachesTheFinishScreen) {
    struct Case {
        const char* run;
        bool rightEyebrow;  // first offer accepted
        bool smile;         // second offer accepted
    };
    // The smile follows the second answer alone: a refused first offer still counts as answered,
    // so an accepted second offer is the second answer and plays "smile_final".
    const std::vector<Case> cases = {
        {"accept-accept", true, true},
        {"accept-refuse", true, false},
        {"refuse-accept", false, true},
        {"refuse-refuse", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);

        std::vector<std::string> offers;              // the picture of each offer, as it opens
        std::vector<std::size_t> offerAnimationMark;  // animations played when it opened
        bool rightHintShown = false, adsShowing = false;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) {
                offers.push_back(ads->ItemImage()->sprite().name);
                offerAnimationMark.push_back(player.animations().size());
            }
            adsShowing = ads->isShowing;
            if (Node* hint = Level("~/Character/Skeleton/RightBrowHint"); hint && hint->ActiveSelf())
                rightHintShown = true;
        }
        ASSERT_TRUE(player.passed()) << player.error();

        ASSERT_EQ(offers, (std::vector<std::string>{"ufo/offer_pen", "ufo/offer_mouth"}));
        // The second offer opens after the maze, once the character has come back ("crane5").
        const auto& played = player.animations();
        auto crane5 = std::find(played.begin(), played.end(), "crane5");
        ASSERT_NE(crane5, played.end());
        EXPECT_GT(offerAnimationMark[1], static_cast<std::size_t>(crane5 - played.begin()));
        EXPECT_EQ(std::count(played.begin(), played.end(), "smile_final"), c.smile ? 1 : 0);
        if (c.smile) {
            auto smile = std::find(played.begin(), played.end(), "smile_final");
            EXPECT_EQ(*(smile + 1), "final");
        }

        auto* right =
            Level("~/Character/Skeleton/RightBrow/Card")->GetComponent<MorviTransform::ScratchCardTool>();
        EXPECT_EQ(right->IsScratchCompleted(), c.rightEyebrow);
        EXPECT_EQ(rightHintShown, c.rightEyebrow);
        EXPECT_TRUE(Level("~/Character/Skeleton/LeftBrow/Card")
                        ->GetComponent<MorviTransform::ScratchCardTool>()
                        ->IsScratchCompleted());

        // The finish screen shows and has adopted the level; the level's screens are gone.
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenLevelSelection>()->isShowing);
        Node* level = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::UFO);

        // The final loop and its sound run on; the music stays paused.
        EXPECT_EQ(CurrentAnimation(), "final");
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "ufo/Finish");
        EXPECT_TRUE(sound->loop());
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("ufo/Sparkling").size(), c.smile ? 1u : 0u);

        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(UFOEndToEnd, TheLobbyTilePlaysTheLevel) {
    ASSERT_NO_FATAL_FAILURE(ExpectTileOpensLevelWithIcons(
        LevelKey::UFO, "lobby/ufo", "accept-accept",
        {"ufo/tool_crowbar", "ufo/tool_towel", "ufo/tool_claw", "ufo/tool_iron", "ufo/tool_pen"}));
    EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Name(), "UFO");
}

TEST_F(UFOEndToEnd, TheTileIsFoundAmongEveryLevelsTiles) {
    // Every other configured level gets a stand-in template, so the lobby lists them all and the
    // UFO tile sits at its sorting-table place among them (possibly below the fold).
    LevelConfigCollection* collection =
        ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>();
    std::vector<std::string> prefabs;
    const auto& configs = collection->LevelConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (collection->HasContent(static_cast<int>(i))) prefabs.push_back(configs[i]->Prefab.name);
    // Other shipped levels may have content too; UFO must be among them.
    ASSERT_NE(std::find(prefabs.begin(), prefabs.end(), "levels/UFO"), prefabs.end());
    struct Cleanup {
        ~Cleanup() {
            engine::Templates::ClearRegistered();
            ConfigAssetLoader::ClearCache();
        }
    } cleanup;
    const char* others[] = {"Orange",       "Yellow",
                            "Sun",          "Grey",
                            "Black",        "Navi",
                            "Mint",         "Blue",
                            "Purple",       "Tree",
                            "Robot",        "Pink",
                            "Hat",          "White",
                            "Brown",        "Grimace",
                            "Amanda",       "Cameraman",
                            "Huggy",        "Jumbo",
                            "Mommy",        "MrTomato",
                            "Nabnab",       "Sheep",
                            "Yellow_2",     "PC",
                            "Green",        "Red",
                            "Clock",        "Jaye",
                            "Dorn",         "PinkiDoll",
                            "SalesMan",     "Worker",
                            "Thanos",       "Doll2",
                            "Sahur",        "ChimpanziniBananini",
                            "BrrBrrPatapim"};
    for (const char* name : others)
        engine::Templates::Register(std::string("levels/") + name,
                                    R"({ "name": "Stand-in", "components": [] })", "test");
    ConfigAssetLoader::ClearCache();
    Reboot();

    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    ASSERT_GT(lobby->ListItemLevels().size(), 20u);
    int ufoIndex = -1;
    for (const auto& item : lobby->ListItemLevels())
        if (item->LevelKey() == LevelKey::UFO) ufoIndex = item->GetNode().GetSiblingIndex();
    ASSERT_GE(ufoIndex, 0);
    // The tile starts below the scroll view's lower edge: the player scrolls it up first.
    Node* tile = &lobby->ListItemLevels()[0]->GetNode();
    for (const auto& item : lobby->ListItemLevels())
        if (item->LevelKey() == LevelKey::UFO) tile = &item->GetNode();
    Node* view = harness->Get("/UICanvas/UIScreenLevelSelection/Scroll");
    EXPECT_LT(tile->Transform().GetWorldCorners()[0].y, view->Transform().GetWorldCorners()[0].y);
    PlayPrefix("accept-accept", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::UFO);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- step 1: the crowbar ------------------------------------------------------------------------

TEST_F(UFOEndToEnd, CrowbarTestsOnlyTheCurrentPieceEvenAtRest) {
    PlayPrefix("accept-accept", SlotTap("accept-accept", 0) + 1);
    StepUntilToolRests("~/Tools/Crowbar");
    harness->Step(30);  // the zoom has ended too
    auto* crowbar = Level("~/Tools/Crowbar")->GetComponent<MorviTransform::UFO::Crowbar>();
    Node* hit = Level("~/Tools/Crowbar/HitPoint");
    Node* trash1 = Level("~/Character/Skeleton/Trash/Trash1");
    Node* trash2 = Level("~/Character/Skeleton/Trash/Trash2");
    ASSERT_TRUE(crowbar && hit && trash1 && trash2);
    ASSERT_EQ(CurrentAnimation(), "idle");
    const std::size_t vibrationsBefore = Vibrations();

    // A later piece under the resting crowbar does nothing.
    trash2->Transform().SetPosition(hit->Transform().position());
    harness->Step(20);
    EXPECT_EQ(crowbar->TrashRemovedCount(), 0);
    EXPECT_TRUE(crowbar->GetNode().ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "idle");
    EXPECT_TRUE(Level("~/Character/Skeleton/Trash/Trash2/Picture")->ActiveSelf());

    // The current piece under the resting crowbar is removed without a drag.
    EXPECT_TRUE(engine::EventSystem::Get().HeldPointers().empty());
    trash1->Transform().SetPosition(hit->Transform().position() + engine::Vector3(10, 5, 0));
    harness->Step();
    const double hit1 = engine::Time::time();
    EXPECT_FALSE(crowbar->GetNode().ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "crowbar");
    EXPECT_EQ(crowbar->Transform().position(), trash1->Transform().position());
    EXPECT_FALSE(Level("~/Character/Skeleton/Trash/Trash1/Picture")->ActiveSelf());
    ASSERT_EQ(PlaysOf("ufo/Stretch").size(), 1u);
    EXPECT_NEAR(PlaysOf("ufo/Stretch")[0], hit1, 1e-6);

    // After the removal animation (1.6 s) the crowbar is back at rest; Trash2 still lies under
    // it and is now the current piece, so it goes at once, before the first "Crowbar" sound.
    harness->StepUntil([&] { return crowbar->TrashRemovedCount() == 1; }, 200);
    EXPECT_NEAR(engine::Time::time() - hit1, 1.6, kFrame + 1e-6);
    harness->StepUntil([&] { return CurrentAnimation() == "crowbar2"; }, 10);
    const double hit2 = engine::Time::time();
    EXPECT_LT(hit2 - hit1, 2.5);
    EXPECT_TRUE(PlaysOf("ufo/Crowbar").empty());

    // "Crowbar" comes 2.5 s after each hit, the first while the second removal still plays.
    harness->StepUntil([&] { return PlaysOf("ufo/Crowbar").size() == 2; }, 300);
    std::vector<double> crowbarSounds = PlaysOf("ufo/Crowbar");
    ASSERT_EQ(crowbarSounds.size(), 2u);
    EXPECT_NEAR(crowbarSounds[0] - hit1, 2.5, kFrame + 1e-6);
    EXPECT_NEAR(crowbarSounds[1] - hit2, 2.5, kFrame + 1e-6);
    EXPECT_EQ(Vibrations() - vibrationsBefore, 2u);
    EXPECT_EQ(crowbar->TrashRemovedCount(), 2);
    EXPECT_TRUE(Faults().empty());
}

// ---- step 2: the towel --------------------------------------------------------------------------

TEST_F(UFOEndToEnd, DroppingTheTowelAwaySwitchesTheCardOff) {
    PlayPrefix("accept-accept", SlotTap("accept-accept", 1) + 1);
    StepUntilToolRests("~/Tools/Towel");
    Node* towel = Level("~/Tools/Towel");
    Node* blood = Level("~/Character/Skeleton/Blood");
    auto* surface = blood->GetComponent<engine::ScratchSurface>();
    auto* card = blood->GetComponent<MorviTransform::ScratchCardTool>();
    std::vector<std::string> seen;
    auto count = [&seen](const std::string& name) { return std::count(seen.begin(), seen.end(), name); };
    engine::EventToken token = Character()->AnimationState().Start.Add([&seen](engine::TrackEntry e) {
        if (e->TrackIndex() == 0) seen.push_back(e->AnimationName());
    });

    // Picked up: the eye closes and the card takes input.
    const engine::Vector2 away{300, 620};
    harness->Press(support::GameHarness::CentreOf(towel));
    EXPECT_EQ(CurrentAnimation(), "blood_close_eye");
    EXPECT_TRUE(surface->InputEnabled());
    for (int i = 1; i <= 10; ++i)
        harness->Move(engine::Vector2::Lerp(support::GameHarness::CentreOf(towel), away, i / 10.0f));
    harness->Release(away);
    EXPECT_EQ(CurrentAnimation(), "blood_open_eye");
    EXPECT_FALSE(surface->InputEnabled());
    harness->StepSeconds(0.9);
    EXPECT_EQ(CurrentAnimation(), "idle4");

    // With the towel down, a finger over the blood rubs nothing off.
    const engine::Vector2 c = support::GameHarness::CentreOf(blood);
    harness->Drag(c + engine::Vector2{-120, 0}, c + engine::Vector2{120, 0}, 12);
    EXPECT_EQ(surface->Progress(), 0.0f);
    EXPECT_EQ(card->PreviousProgress(), 0.0f);

    // Picked up again, the eye closes again.
    harness->Press(support::GameHarness::CentreOf(towel));
    EXPECT_TRUE(surface->InputEnabled());
    harness->Release(support::GameHarness::CentreOf(towel));
    EXPECT_EQ(count("blood_close_eye"), 2);
    EXPECT_EQ(count("blood_open_eye"), 2);
    Character()->AnimationState().Start.Remove(token);
    EXPECT_TRUE(Faults().empty());
}

// ---- step 5: the finale -------------------------------------------------------------------------

TEST_F(UFOEndToEnd, FinaleCompletesTheLevelFourSecondsAfterItStarts) {
    for (const char* runName : {"accept-accept", "refuse-refuse"}) {
        SCOPED_TRACE(runName);
        if (std::string(runName) != "accept-accept") Reboot();
        WalkthroughPlayer player(walkthrough, *walkthrough.FindRun(runName));
        double finaleAt = -1, finishAt = -1, mazeGoneAt = -1;
        bool mazeShown = false;
        while (player.Frame()) {
            const auto& a = player.animations();
            if (finaleAt < 0 && !a.empty() && a.back() == "final") finaleAt = engine::Time::time();
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
            Node* maze = Level("~/Maze");
            if (maze && maze->ActiveSelf()) mazeShown = true;
            if (mazeShown && mazeGoneAt < 0 && maze && !maze->ActiveSelf()) mazeGoneAt = engine::Time::time();
        }
        ASSERT_TRUE(player.passed()) << player.error();
        ASSERT_GE(finaleAt, 0);
        EXPECT_NEAR(finishAt - finaleAt, 4.0, kFrame + 1e-6);
        // The maze gives the music back when it closes; the finale's pause comes later and holds.
        ASSERT_GE(mazeGoneAt, 0);
        EXPECT_GT(finaleAt, mazeGoneAt);
        harness->StepSeconds(3);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(CurrentAnimation(), "final");
        EXPECT_TRUE(Level("~/Sound")->GetComponent<engine::AudioSource>()->isPlaying());
    }
}

// ---- leaving the level --------------------------------------------------------------------------

TEST_F(UFOEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept-accept", 20240611u, 6, "ufo/"});
}

}  // namespace
