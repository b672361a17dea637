// The Clock level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its wrench, laser and claw buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/companion/DwellTool.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Clock/Step4Claw.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class ClockEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Clock"); }
};

// The names the character played from the first claw animation to the last of the claw step.
std::vector<std::string> ClawStepNames(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "crane1");
    auto to =
        std::find_if(from, played.end(), [](const std::string& n) { return n == "key" || n == "key2"; });
    return {from, to};
}

TEST_F(ClockEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        std::vector<std::string> claw;  // step 4, in order
        const char* key;
        const char* crane;
        const char* finale;
    };
    const std::vector<std::string> start = {"crane1", "idle3",  "crane2", "crane3",
                                            "idle5",  "crane4", "idle6"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = start;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"accept", true,
         with({"crane5", "idle7", "crane6", "idle8", "crane9", "idle11", "crane10", "idle12"}), "key2",
         "crane14", "final2"},
        {"refuse", false, with({"crane7", "idle9", "crane8", "idle10"}), "key", "crane11", "final"},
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

        EXPECT_EQ(w.offers, (std::vector<std::string>{"clock/offer_bow"}));
        EXPECT_EQ(MorviTransform::Clock::Step4Claw::IsClickAds, c.watched);
        const auto& played = player.animations();
        EXPECT_EQ(ClawStepNames(played), c.claw);
        for (const char* once : {c.key, c.crane, "eat2", "laser", "dance"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        // The companion handed its rectangle, with the character, to the finish screen.
        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Companion/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), c.finale);
        EXPECT_TRUE(current->Loop());
        EXPECT_EQ(character->Transform().anchoredPosition().x, 30);
        EXPECT_EQ(character->Transform().anchoredPosition().y, 300);
        EXPECT_FLOAT_EQ(character->Transform().localScale().x, 0.9f);

        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Clock);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        // The finish screen opens 5.0 s after the final started (the crane's end).
        const std::vector<double> finals = PlaysOf("clock/Final");
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_NEAR(finishAt - finals[0], 5.0, 0.05);
        // The final's "jump" (after the dance's own jump).
        EXPECT_GE(PlaysOf("clock/Jump").size(), 2u);
        // The key's delayed sound and its "sound" event.
        EXPECT_EQ(PlaysOf("clock/Key").size(), 2u);
        EXPECT_EQ(PlaysOf("clock/Explosion").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(ClockEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 6, "clock/", 45, PressMoments::FirstAndLast});
}

TEST_F(ClockEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(
        LevelKey::Clock, "lobby/clock", "accept",
        {"clock/tool_towel", "clock/tool_wrench", "clock/tool_laser", "clock/tool_claw", "clock/tool_key"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target.
TEST_F(ClockEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    const std::string sk = "~/Companion/Character/Skeleton/";
    ExpectStepsReachableFromBoot("Clock", "refuse",
                                 {{0, {"~/Group1/Towel"}, {sk + "Stains"}},
                                  {1, {"~/Group2/Wrench"}, {sk + "Mouth"}},
                                  {2, {"~/Group3/Laser"}, {sk + "Crack"}},
                                  {3, {"~/Group4/ButtonClaw1"}, {}},
                                  {4, {"~/Group5/Key"}, {sk + "KeyHole"}}});
}

// ---- step edge cases ------------------------------------------------------------------------------

class ClockSteps : public ClockEndToEnd {
public:
    // Plays the refuse run to the moment the slot's tool can be taken.
    void PlayTo(int slot) {
        PlayPrefix("refuse", SlotTap("refuse", slot) + 2);
        harness->StepSeconds(0.3);
    }
    const std::string sk = "~/Companion/Character/Skeleton/";
};

TEST_F(ClockSteps, TheWrenchDroppedAwayFromTheMouthCanBeTriedAgain) {
    PlayTo(1);
    const std::string wrench = "~/Group2/Wrench";
    const engine::Vector2 home = Centre(wrench);
    harness->Press(home);
    for (int i = 1; i <= 12; ++i) harness->Move(home + engine::Vector2{-20.0f * i, 0});
    EXPECT_EQ(CurrentAnimation(), "eat1");
    harness->Release(home + engine::Vector2{-240, 0});
    EXPECT_EQ(CurrentAnimation(), "idle");
    harness->StepSeconds(1.0);
    ASSERT_TRUE(Shown(wrench));
    EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[1]->State(), UIItemTool::ToolState::Unlocked);

    CarryOnto(wrench, wrench + "/Head", sk + "Mouth");
    EXPECT_FALSE(Shown(wrench));
    EXPECT_EQ(CurrentAnimation(), "eat2");
    // The wrench hid while held: the pointer-up sets nothing over the reaction.
    harness->Release(Centre(sk + "Mouth"));
    EXPECT_EQ(CurrentAnimation(), "eat2");
    harness->StepSeconds(1.7 + 0.6);
    EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[1]->State(), UIItemTool::ToolState::Done);
}

TEST_F(ClockSteps, TheLaserNeedsAFreshTwoSecondsOnTheCrack) {
    struct Case {
        const char* name;
        bool release;  // let go and pick it again, else move off while held
    };
    const std::vector<Case> cases = {{"moved off while held", false}, {"released and picked again", true}};
    const std::string laser = "~/Group3/Laser";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.release) {
            Reboot();
            walkthrough = LoadWalkthrough("Clock");
        }
        PlayTo(2);
        const engine::Vector2 home = Centre(laser);
        CarryOnto(laser, laser + "/Head", sk + "Crack");
        EXPECT_EQ(CurrentAnimation(), "laser2");
        EXPECT_TRUE(Shown(laser + "/Beam"));
        harness->StepSeconds(1.7);
        if (c.release) {
            harness->Release(pointer);
            harness->StepSeconds(1.0);  // back home
            CarryOnto(laser, laser + "/Head", sk + "Crack");
        } else {
            for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(pointer, home, i / 6.0f));
            EXPECT_EQ(CurrentAnimation(), "idle");
            EXPECT_FALSE(Shown(laser + "/Beam"));
            const engine::Vector2 off = home;
            for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(off, pointer, i / 6.0f));
        }
        harness->StepSeconds(1.7);
        EXPECT_TRUE(Shown(laser)) << "a dwell that was cut needs a fresh 2.0 s";
        harness->StepSeconds(0.5);
        EXPECT_FALSE(Shown(laser));
        EXPECT_EQ(CurrentAnimation(), "laser");
        harness->Release(Centre(sk + "Crack"));
        EXPECT_EQ(CurrentAnimation(), "laser");
        harness->StepSeconds(1.5);
        EXPECT_EQ(CurrentAnimation(), "idle2");
        EXPECT_EQ(PlaysOf("clock/Explosion").size(), 1u);
    }
}

TEST_F(ClockSteps, EachClawButtonActsOncePerPlay) {
    PlayTo(3);
    auto* step = Level("~/Steps/Step4")->GetComponent<MorviTransform::Clock::Step4Claw>();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(harness->StepUntil([] { return Shown("~/Group4/ButtonClaw1"); }, 240));
    std::vector<std::string> seen;
    auto watch = [&](double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            harness->StepSeconds(1.0 / 60);
            const std::string now = CurrentAnimation();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
    };
    harness->Tap(Level("~/Group4/ButtonClaw1"));
    EXPECT_FALSE(Shown("~/Group4/ButtonClaw1")) << "a tapped claw button leaves";
    watch(0.3);
    step->OnClickButton1();  // a second tap of the same button
    watch(2.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"crane2", "crane3", "idle5"}));
    EXPECT_TRUE(Shown("~/Group4/ButtonClaw2"));
}

}  // namespace
