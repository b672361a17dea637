// The SalesMan level played from the lobby tile to the finish screen through its walkthroughs, on
// the real game, and left through Home at random moments of each step; where its tools and targets
// lie on the screen; and the edge cases of its clips, tweezers and bandage on the real level.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/SalesMan/CharacterSalesMan.h"
#include "game/levels/SalesMan/Step5Bandage.h"
#include "game/levels/SalesMan/Tweezers.h"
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

namespace {

class SalesManEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("SalesMan"); }
    const std::string sk = "~/Companion/Character/Skeleton/";
};

// The names the character played from the first bandage on.
std::vector<std::string> EndingNames(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "bandage1");
    return {from, played.end()};
}

TEST_F(SalesManEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
        std::vector<std::string> ending;  // from "bandage1" on, in order
        const char* crane;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept", true, {"bandage1", "bandage2", "crane2", "final2"}, "crane2", "final2"},
        {"refuse", false, {"bandage1", "crane", "final"}, "crane", "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run, {c.crane, c.finale});
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"salesman/offer_bandage"}))
            << "the offer is asked once";
        EXPECT_EQ(Step5Bandage::IsClickAds, c.accepted);
        const auto& played = end.played;
        EXPECT_EQ(EndingNames(played), c.ending);
        for (const char* once : {"plier_1", "plier_2", "bullet", "bullet2", "hanging_clip3", "hanging_clip4"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        Node* companion = ExpectCompanionOnTheFinishScreen(c.finale, 340, 0.8f);
        ASSERT_NE(companion, nullptr);
        EXPECT_NE(companion->GetComponent<CharacterSalesMan>(), nullptr);

        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::SalesMan);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f) << "the music pauses for the final";
        // The crane (2.0 s), then the final with its sound; the finish screen 6.0 s later.
        const double finalAt = end.Shown(c.finale);
        EXPECT_NEAR(finalAt - end.Shown(c.crane), 2.0, 0.05);
        ExpectFinalThenFinish("salesman/Final", finalAt, end.finishAt, 6.0);
        EXPECT_EQ(PlaysOf("salesman/Claw").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(SalesManEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261240u, 6, "salesman/", 45, PressMoments::FirstAndLast});
}

TEST_F(SalesManEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::SalesMan, "lobby/salesman", "accept",
                                  {"salesman/tool_pliers", "salesman/tool_towel", "salesman/tool_tweezers",
                                   "salesman/tool_clip", "salesman/tool_bandage"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target. Tools that show one after the other are measured when they show.
TEST_F(SalesManEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    // extraSteps: the slot's tap and its wait, then the walkthrough steps until the tool shows.
    const std::string s = sk;
    ExpectStepsReachableFromBoot("SalesMan", "refuse",
                                 {
                                     {0, {"~/Group1/Pliers1"}, {s + "Pin1"}, 2, 1.0},
                                     {0, {"~/Group1/Pliers2"}, {s + "Pin2"}, 3, 1.0},
                                     {1, {"~/Group2/Towel"}, {s + "Dirt"}, 2, 1.0},
                                     {2, {"~/Group3/Tweezers1"}, {s + "Bullet1"}, 2, 1.0},
                                     {2, {"~/Group3/Tweezers2"}, {s + "Bullet2"}, 3, 1.0},
                                     {2, {"~/Group3/Bottle"}, {"~/Group3/CottonTweezers/Cotton"}, 4, 1.0},
                                     {2, {"~/Group3/CottonTweezers"}, {s + "Blood1", s + "Blood2"}, 6, 1.0},
                                     {3, {s + "ClipLeft"}, {s + "Group4/PullLeft"}, 2, 1.0},
                                     {3, {s + "ClipRight"}, {s + "Group4/PullRight"}, 2, 1.0},
                                     {4, {"~/Group5/Bandage"}, {s + "Wound1"}, 2, 1.0},
                                 });
}

// ---- step edge cases on the real level -------------------------------------------------------------

class SalesManSteps : public SalesManEndToEnd {
public:
    void PlayTo(int slot) {
        PlayPrefix("refuse", SlotTap("refuse", slot) + 2);
        harness->StepSeconds(0.3);
    }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
};

// The clips in either order on the real level: the first pull's pair, then the second's, the last
// idle, and the step done once.
TEST_F(SalesManSteps, TheClipsComeOffInEitherOrder) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        std::vector<std::string> chain;
    };
    const std::vector<Case> cases = {
        {"left first", "Left", "Right", {"hanging_clip3", "idle7", "hanging_clip4", "idle8"}},
        {"right first", "Right", "Left", {"hanging_clip", "idle6", "hanging_clip2", "idle8"}},
    };
    bool firstCase = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!firstCase) {
            Reboot();
            walkthrough = LoadWalkthrough("SalesMan");
        }
        firstCase = false;
        PlayTo(3);
        std::vector<std::string> seen;
        auto watch = [&](double seconds) {
            for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
                harness->StepSeconds(1.0 / 60);
                const std::string now = CurrentAnimation();
                if (seen.empty() || seen.back() != now) seen.push_back(now);
            }
        };
        for (const char* side : {c.first, c.second}) {
            const std::string clip = sk + "Clip" + side;
            CarryOnto(clip, clip, sk + "Group4/Pull" + side);
            const engine::Vector2 end = pointer;
            harness->Step();
            EXPECT_FALSE(Shown(clip)) << "the pulled clip leaves";
            EXPECT_FALSE(Shown(sk + "Group4/Hint" + side)) << "its hint goes with it";
            harness->Release(end);
            watch(side == c.first ? 1.6 : 2.0);
        }
        EXPECT_EQ(seen, c.chain);
        EXPECT_EQ(SlotState(3), UIItemTool::ToolState::Done);
        EXPECT_FALSE(Shown(sk + "Group4"));
        EXPECT_EQ(PlaysOf("salesman/Stretch").size(), 1u) << "the stretch with the second clip only";
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The tweezers on the real level: 1.9 s on the bullet, off it, back on: the jaws stop off the
// bullet and a fresh 2.0 s is needed; the pull hides the tweezers and shows the second pair.
TEST_F(SalesManSteps, TweezersMovedOffTheBulletNeedAFreshTwoSeconds) {
    PlayTo(2);
    const std::string tw = "~/Group3/Tweezers1";
    auto* tweezers = Level(tw)->GetComponent<Tweezers>();
    ASSERT_NE(tweezers, nullptr);
    const engine::Vector2 home = Centre(tw);
    CarryOnto(tw, tw + "/Tip", sk + "Bullet1");
    const engine::Vector2 on = pointer;
    harness->StepSeconds(0.1);
    EXPECT_TRUE(tweezers->IsWobbling());
    harness->StepSeconds(1.8);
    for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(on, home, i / 6.0f));
    harness->StepSeconds(0.1);
    EXPECT_FALSE(tweezers->IsWobbling()) << "off the bullet the jaws stop";
    for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(home, on, i / 6.0f));
    harness->StepSeconds(1.8);
    EXPECT_TRUE(Shown(tw)) << "a hold that was cut needs a fresh 2.0 s";
    EXPECT_EQ(CurrentAnimation(), "idle3");
    harness->StepSeconds(0.4);
    EXPECT_FALSE(Shown(tw));
    EXPECT_TRUE(tweezers->IsPlayAnimBullet());
    EXPECT_EQ(CurrentAnimation(), "bullet");
    harness->Release(on);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(Shown("~/Group3/Tweezers2"));
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

}  // namespace
