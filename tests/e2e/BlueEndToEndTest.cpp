// The Blue level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its ice cubes, hair dryer and claw buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Blue/Interactable.h"
#include "game/levels/Blue/Step2HairDryer.h"
#include "game/levels/Blue/Step5Ice.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using engine::Vector2;
using Names = std::vector<std::string>;

namespace {

const std::string kSkeleton = "~/Companion/Character/Skeleton";

class BlueEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Blue"); }
    static Step5Ice* IceStep() { return Level("~/Steps/Step5")->GetComponent<Step5Ice>(); }
    static MorviTransform::Blue::Interactable* Cube(int i) {
        return Level("~/Group5/Ice" + std::to_string(i))->GetComponent<MorviTransform::Blue::Interactable>();
    }
    static engine::RectTransform* Point(int i) {
        return &Level(kSkeleton + "/Points/Point" + std::to_string(i))->Transform();
    }
};

// The names the character played from the hammer on, in order.
Names FromTheHammer(const Names& played) {
    return {std::find(played.begin(), played.end(), "hammer"), played.end()};
}

TEST_F(BlueEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        Names tail;  // from the claw step's offer on, in order
        const char* finale;
    };
    const Names start = {"hammer", "idle",   "idle1",  "water_end", "idle1", "idle2",
                         "crane1", "crane2", "crane3", "crane4",    "idle6"};
    const std::vector<Case> cases = {
        {"accept",
         true,
         {"crane5", "crane6", "crane6_end_ad", "idle7", "look_ice2", "idle7", "crane8", "idle9", "final2"},
         "final2"},
        {"refuse", false, {"crane6_end", "idle6", "look_ice1", "idle6", "crane7", "idle8", "final"}, "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        double finishAt = -1;
        const Watched w = PlayWatching(player, [&] {
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());

        EXPECT_EQ(w.offers, (Names{"blue/offer_scarf"}));
        Names expected = start;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(FromTheHammer(player.animations()), expected);

        // The companion handed its rectangle, with the character and the cubes in its glass, to
        // the finish screen.
        Node* companion = Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Companion");
        ASSERT_NE(companion, nullptr);
        Node* character = companion->Find("Character/Skeleton");
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(character->ActiveSelf());
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), c.finale);
        EXPECT_TRUE(current->Loop());
        for (int i = 1; i <= 4; ++i) {
            Node* point = character->Find("Points/Point" + std::to_string(i));
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(point->ChildCount(), 1u) << "one cube in point " << i;
        }

        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Blue);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        // The finish screen opens 8 s after the final starts.
        const std::vector<double> finals = PlaysOf("blue/Final");
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_NEAR(finishAt - finals[0], 8.0, 0.05);
        EXPECT_EQ(PlaysOf("blue/Hammer").size(), 1u);
        EXPECT_EQ(PlaysOf("blue/Snap").size(), 4u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(BlueEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261228u, 9, "blue/", 45, PressMoments::FirstAndLast});
}

TEST_F(BlueEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    UIScreenLevelSelection* lobby = Screen<UIScreenLevelSelection>();
    const UILevelItem* tile = nullptr;
    for (const auto& item : lobby->ListItemLevels())
        if (item && item->LevelKey() == LevelKey::Blue) tile = item.Get();
    ASSERT_NE(tile, nullptr) << "no Blue tile in the lobby";
    EXPECT_EQ(tile->_avatar->sprite().name, "lobby/blue");
    PlayPrefix("accept", 1);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Blue);
    const auto& slots = Screen<UIScreenTools>()->ToolList();
    ASSERT_EQ(slots.size(), 5u);
    const char* icons[] = {"blue/tool_hammer", "blue/tool_dryer", "blue/tool_towel", "blue/tool_claw",
                           "blue/tool_ice"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name, icons[i])
            << i;
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target.
TEST_F(BlueEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    struct Case {
        int slot;
        Names tools;
        Names targets;
        std::size_t extraSteps;
        float settle;
    };
    const std::string sk = kSkeleton + "/";
    const std::vector<Case> cases = {
        {0, {"~/Group1/Hammer"}, {sk + "IceTop", sk + "IceSide"}, 2, 1.5f},
        {1, {"~/Group2/HairDryer"}, {sk + "Ice"}, 2, 1.5f},
        {2, {"~/Group3/Towel"}, {sk + "WetCard"}, 2, 1.5f},
        {3, {"~/Group4/ButtonClaw1"}, {}, 2, 0.5f},
        {4,
         {"~/Group5/Ice1", "~/Group5/Ice2", "~/Group5/Ice3", "~/Group5/Ice4"},
         {sk + "Points/Point1", sk + "Points/Point2", sk + "Points/Point3", sk + "Points/Point4"},
         2,
         1.5f},
    };
    const std::string run = "refuse";
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        if (c.slot > 0) Reboot();
        walkthrough = LoadWalkthrough("Blue");
        PlayPrefix(run, SlotTap(run, c.slot) + c.extraSteps);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tools[0]); }, 400));
        harness->StepSeconds(c.settle);
        const engine::Rect screen = Level("~")->GetComponent<engine::RectTransform>()->WorldBounds();
        const float bottom = screen.yMin() + screen.height * (260 + 150) / 1920;
        const float top = screen.yMax() - screen.height * 180 / 1920;
        auto reachable = [&](const std::string& path) {
            SCOPED_TRACE(path);
            const engine::Rect r = Level(path)->GetComponent<engine::RectTransform>()->WorldBounds();
            EXPECT_GT(r.width, 0);
            EXPECT_GE(r.xMin(), screen.xMin());
            EXPECT_LE(r.xMax(), screen.xMax());
            EXPECT_GE(r.yMin(), bottom);
            EXPECT_LE(r.yMax(), top);
        };
        for (const std::string& tool : c.tools) reachable(tool);
        for (const std::string& target : c.targets) {
            reachable(target);
            for (const std::string& tool : c.tools)
                EXPECT_FALSE(
                    ItemHelper::IsOverlapping(&Level(tool)->Transform(), &Level(target)->Transform(), true))
                    << tool << " rests on " << target;
        }
    }
}

// ---- step edge cases ------------------------------------------------------------------------------

class BlueSteps : public BlueEndToEnd {
public:
    // Plays the run to the moment the slot's tool (or the cubes) can be taken.
    void PlayTo(const std::string& run, int slot) {
        PlayPrefix(run, SlotTap(run, slot) + 2);
        if (slot == 4) {
            ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Group5/Ice4"); }, 400));
        }
        harness->StepSeconds(0.3);
    }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Level(path)); }
    // Carries the cube down below the lower row of points, across and straight up onto the point,
    // so that it passes over no other free point on its way, and releases it there.
    void Carry(int cube, int point) {
        const std::string points = kSkeleton + "/Points/Point";
        const float lowY = Centre(points + "3").y - 150;
        const Vector2 to = Centre(points + std::to_string(point));
        const Vector2 from = Centre("~/Group5/Ice" + std::to_string(cube));
        const std::vector<Vector2> route = {from, {from.x, lowY}, {to.x, lowY}, to};
        harness->Press(from);
        for (std::size_t leg = 1; leg < route.size(); ++leg)
            for (int i = 1; i <= 8; ++i) harness->Move(Vector2::Lerp(route[leg - 1], route[leg], i / 8.0f));
        harness->Release(to);
        harness->StepSeconds(0.3);
    }
    bool StepDone(int step) {
        return Level("~/Steps/Step" + std::to_string(step))
            ->GetComponent<MorviTransform::StepController>()
            ->IsStepCompleted();
    }
};

// Two cubes over one point: the first snaps, the second is refused and glides home, and the point
// stays refused to it. The step completes 0.5 s after the fourth snap, never after three.
TEST_F(BlueSteps, TwoCubesOverOnePointOnlyTheFirstSnaps) {
    PlayTo("refuse", 4);
    const std::string sk = kSkeleton + "/Points/";
    std::vector<engine::Ref<MorviTransform::Blue::Interactable>> cubes;
    for (int i = 1; i <= 4; ++i) cubes.push_back(Cube(i));
    const Vector2 home2 = Centre("~/Group5/Ice2");
    Carry(1, 3);
    ASSERT_TRUE(cubes[0]->IsSnapped());
    EXPECT_EQ(Level("~/Group5/Ice1"), nullptr) << "the snapped cube moved under its point";
    EXPECT_NE(Level(sk + "Point3/Ice1"), nullptr);
    EXPECT_TRUE(cubes[0]->IsPointUsed(Point(3)));

    Carry(2, 3);
    EXPECT_FALSE(cubes[1]->IsSnapped());
    EXPECT_EQ(IceStep()->CountIce(), 1);
    EXPECT_NE(Level("~/Group5/Ice2"), nullptr);
    EXPECT_NEAR(Centre("~/Group5/Ice2").x, home2.x, 1);
    EXPECT_NEAR(Centre("~/Group5/Ice2").y, home2.y, 1);

    struct Snap {
        int cube, point;
        bool doneAfter;  // complete 0.5 s after this snap
    };
    for (const Snap& s : std::vector<Snap>{{2, 4, false}, {3, 1, false}, {4, 2, true}}) {
        SCOPED_TRACE(s.cube);
        Carry(s.cube, s.point);
        EXPECT_TRUE(cubes[s.cube - 1]->IsSnapped());
        EXPECT_NE(Level(sk + "Point" + std::to_string(s.point) + "/Ice" + std::to_string(s.cube)), nullptr);
        harness->StepSeconds(0.1);
        EXPECT_FALSE(StepDone(5)) << "0.5 s after the snap at the earliest";
        harness->StepSeconds(0.2);
        EXPECT_EQ(StepDone(5), s.doneAfter);
    }
    EXPECT_EQ(IceStep()->CountIce(), 4);
    EXPECT_FALSE(Level("~/Group5")->ActiveSelf());
}

// The taken points belong to the level that took them: a second play in the same process (no
// reboot between) finds every point free and snaps all four cubes again.
TEST_F(BlueSteps, AReplayInOneProcessStillSnaps) {
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        PlayTo("refuse", 4);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<engine::Ref<MorviTransform::Blue::Interactable>> cubes;
        for (int i = 1; i <= 4; ++i) cubes.push_back(Cube(i));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(cubes[0]->IsPointUsed(Point(i))) << i;
        // The lower row first: a cube carried up to the upper row passes over the lower one.
        const int points[] = {3, 4, 1, 2};
        for (int i = 1; i <= 4; ++i) {
            Carry(i, points[i - 1]);
            EXPECT_TRUE(cubes[i - 1]->IsSnapped()) << i;
            // Only this play's points are kept: the earlier plays' are gone.
            EXPECT_EQ(MorviTransform::Blue::Interactable::StoredPointCount(), static_cast<std::size_t>(i));
            EXPECT_NE(Level(kSkeleton + "/Points/Point" + std::to_string(points[i - 1]) + "/Ice" +
                            std::to_string(i)),
                      nullptr);
        }
        harness->StepSeconds(0.6);
        EXPECT_TRUE(StepDone(5));
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    }
}

// The hair dryer's idle switch happens once, the first time the mean progress is above 0.6.
TEST_F(BlueSteps, TheHairDryerSwitchesTheIdleOnceAboveSixTenths) {
    PlayTo("refuse", 1);
    Names started;
    Level(kSkeleton)->GetComponent<engine::SkeletonView>()->AnimationState().Start.Add(
        [&](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    auto* dryer = Level("~/Steps/Step2")->GetComponent<MorviTransform::Blue::Step2HairDryer>();
    ASSERT_NE(dryer, nullptr);
    struct Case {
        float progress;
        int idles;  // "idle1" starts so far
    };
    for (const Case& c : std::vector<Case>{{0.3f, 0}, {0.6f, 0}, {0.61f, 1}, {0.8f, 1}, {0.95f, 1}}) {
        SCOPED_TRACE(c.progress);
        dryer->OnProccessing(c.progress);
        EXPECT_EQ(std::count(started.begin(), started.end(), "idle1"), c.idles);
    }
}

// The claw buttons act once each: a second press of a shown button is ignored.
TEST_F(BlueSteps, EachClawButtonActsOncePerPlay) {
    PlayPrefix("accept", SlotTap("accept", 3) + 2);
    Names started;
    Level(kSkeleton)->GetComponent<engine::SkeletonView>()->AnimationState().Start.Add(
        [&](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Group4/ButtonClaw1"); }, 300));
    auto* button = Level("~/Group4/ButtonClaw1")->GetComponent<engine::Button>();
    button->onClick.Invoke();
    Level("~/Group4/ButtonClaw1")->SetActive(true);
    button->onClick.Invoke();
    harness->StepSeconds(0.2);
    EXPECT_EQ(std::count(started.begin(), started.end(), "crane2"), 1);
    // The character stands 240 to the right for the claw.
    EXPECT_FLOAT_EQ(Level(kSkeleton)->Transform().localPosition().x, 240);
}

}  // namespace
