// The Dorn level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its extinguisher, saw and claw buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Dorn/CharacterDornController.h"
#include "game/levels/Dorn/FireExinguisher.h"
#include "game/levels/Dorn/Sawblade.h"
#include "game/levels/Dorn/Step5Claw.h"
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

class DornEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Dorn"); }
};

// The names the character played from the first claw animation of the ending on.
std::vector<std::string> EndingNames(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "crane7");
    return {from, played.end()};
}

TEST_F(DornEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
        std::vector<std::string> ending;  // from "crane7" on, in order
        const char* finale;
        std::size_t jumps;     // plays of the jump sound
        double answerToFinal;  // "smile" (1.4 s) when accepted, then 0.5 s
    };
    const std::vector<Case> cases = {
        {"accept", true, {"crane7", "idle6", "smile", "final2"}, "final2", 1, 1.9},
        {"refuse", false, {"crane7", "idle6", "final"}, "final", 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run, {"idle6", c.finale});
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"dorn/offer_medal"}));
        const auto& played = end.played;
        EXPECT_EQ(EndingNames(played), c.ending);
        for (const char* once :
             {"tong", "saw_blade3", "crane1", "crane2", "crane3", "crane4", "crane5", "crane6"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        Node* node = ExpectCompanionOnTheFinishScreen(c.finale, 320, 0.9f);
        ASSERT_NE(node, nullptr);
        auto* companion = node->GetComponent<MorviTransform::Dorn::CharacterDornController>();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->IsClickAds(), c.accepted);

        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Dorn);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        // The offer 0.5 s into "idle6"; the final 0.5 s after the answer's end; the finish 8 s on.
        const double finalAt = end.Shown(c.finale);
        EXPECT_NEAR(end.offerAt - end.Shown("idle6"), 0.5, 0.05);
        EXPECT_NEAR(finalAt - end.answerAt, c.answerToFinal, 0.05);
        ExpectFinalThenFinish("dorn/Final", finalAt, end.finishAt, 8.0);
        EXPECT_EQ(PlaysOf("dorn/Jump").size(), c.jumps);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(DornEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261236u, 6, "dorn/", 45, PressMoments::FirstAndLast});
}

TEST_F(DornEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(
        LevelKey::Dorn, "lobby/dorn", "accept",
        {"dorn/tool_extinguisher", "dorn/tool_towel", "dorn/tool_pliers", "dorn/tool_saw", "dorn/tool_claw"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target.
TEST_F(DornEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    const std::string sk = "~/Companion/Character/Skeleton/";
    ExpectStepsReachableFromBoot("Dorn", "refuse",
                                 {{0, {"~/Group1/Extinguisher"}, {sk + "Fire"}},
                                  {1, {"~/Group2/Towel"}, {sk + "Soot"}},
                                  {2, {"~/Group3/Pliers"}, {sk + "Bolt"}},
                                  {3, {"~/Group4/Saw"}, {sk + "Plate"}},
                                  {4, {"~/Group5/ButtonClaw"}, {}}});
}

// ---- step edge cases ------------------------------------------------------------------------------

class DornSteps : public DornEndToEnd {
public:
    // Plays the refuse run to the moment the slot's tool can be taken.
    void PlayTo(int slot) {
        PlayPrefix("refuse", SlotTap("refuse", slot) + 2);
        harness->StepSeconds(0.3);
    }
    // The pointer, still down, carried back to `to` and onto the target again.
    void AwayAndBack(const engine::Vector2& away) {
        const engine::Vector2 on = pointer;
        for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(on, away, i / 6.0f));
        offAnimation = CurrentAnimation();
        for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(away, on, i / 6.0f));
    }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    std::string offAnimation;
    const std::string sk = "~/Companion/Character/Skeleton/";
};

// 1.9 s on the fire, off it, back: a fresh 2.0 s is needed; the step completes once, when "fire_off"
// ends, held or released meanwhile.
TEST_F(DornSteps, TheExtinguisherNeedsAFreshTwoSecondsAndCompletesOnceAtTheEndOfTheFire) {
    struct Case {
        const char* name;
        bool releaseBeforeFireEnds;
    };
    const std::vector<Case> cases = {{"held to the end", false}, {"released during fire_off", true}};
    const std::string tool = "~/Group1/Extinguisher";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.releaseBeforeFireEnds) {
            Reboot();
            walkthrough = LoadWalkthrough("Dorn");
        }
        PlayTo(0);
        auto* ex = Level(tool)->GetComponent<MorviTransform::Dorn::FireExinguisher>();
        auto* fire = Level(sk + "Fire")->GetComponent<engine::SkeletonView>();
        int completions = 0;
        ex->OnCompleteStep.AddListener([&] { ++completions; });
        const engine::Vector2 home = Centre(tool);
        CarryOnto(tool, tool, sk + "Fire");
        EXPECT_EQ(Level(tool)->GetComponent<engine::Image>()->sprite().name, "dorn/extinguisher_on");
        EXPECT_TRUE(Shown(tool + "/Smoke"));
        harness->StepSeconds(1.9);
        EXPECT_TRUE(Shown(tool));
        AwayAndBack(home);
        EXPECT_GT(ex->OverlapStartTime(), engine::Time::time() - 0.2f) << "the dwell started again";
        harness->StepSeconds(1.9);
        EXPECT_TRUE(Shown(tool)) << "a dwell that was cut needs a fresh 2.0 s";
        harness->StepSeconds(0.2);
        EXPECT_FALSE(Shown(tool));
        EXPECT_EQ(fire->AnimationState().GetCurrent(0)->AnimationName(), "fire_off");
        EXPECT_EQ(completions, 0) << "the step waits for the end of fire_off";
        if (c.releaseBeforeFireEnds) harness->Release(pointer);
        harness->StepSeconds(1.1);
        if (!c.releaseBeforeFireEnds) harness->Release(pointer);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(ex->IsDoneStep());
        harness->StepSeconds(1.0);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(SlotState(0), UIItemTool::ToolState::Done);
        EXPECT_EQ(SlotState(1), UIItemTool::ToolState::Locked);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Off the plate during the dwell: "idle" and the saw-on-plate sound stops; back on, a fresh 1.0 s.
// The cut hides the saw while held: the pointer-up after it sets nothing over "saw_blade3", nor does
// a drop that still reaches the saw.
TEST_F(DornSteps, TheSawNeedsAFullSecondOnThePlateAndItsReleaseLeavesTheCut) {
    PlayTo(3);
    const std::string saw = "~/Group4/Saw";
    auto* blade = Level(saw)->GetComponent<MorviTransform::Dorn::Sawblade>();
    const engine::Vector2 home = Centre(saw);
    CarryOnto(saw, saw + "/Edge", sk + "Plate");
    EXPECT_EQ(CurrentAnimation(), "saw_blade2");
    EXPECT_TRUE(blade->IsSpinning());
    ASSERT_EQ(PlaysOf("dorn/InteracSaw").size(), 1u);
    harness->StepSeconds(0.8);  // with the carry's last frames, just under the second
    AwayAndBack(home);
    EXPECT_EQ(offAnimation, "idle");
    EXPECT_EQ(PlaysOf("dorn/InteracSaw").size(), 2u) << "back on the plate the sound starts again";
    harness->StepSeconds(0.9);
    EXPECT_TRUE(Shown(saw)) << "a dwell that was cut needs a fresh 1.0 s";
    harness->StepSeconds(0.2);
    EXPECT_FALSE(Shown(saw));
    EXPECT_FALSE(Shown(sk + "Plate"));
    EXPECT_EQ(CurrentAnimation(), "saw_blade3");
    harness->Release(pointer);
    EXPECT_EQ(CurrentAnimation(), "saw_blade3");
    blade->OnDropItem();  // a drop reaching the hidden saw
    EXPECT_EQ(CurrentAnimation(), "saw_blade3");
    EXPECT_EQ(PlaysOf("dorn/SawEnd").size(), 1u);
    harness->StepSeconds(1.5);
    EXPECT_EQ(SlotState(3), UIItemTool::ToolState::Done);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(DornSteps, EachClawButtonActsOncePerPlay) {
    PlayTo(4);
    auto* step = Level("~/Steps/Step5")->GetComponent<MorviTransform::Dorn::Step5Claw>();
    ASSERT_NE(step, nullptr);
    std::vector<std::string> seen;
    auto watch = [&](double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            harness->StepSeconds(1.0 / 60);
            const std::string now = CurrentAnimation();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
    };
    struct Press {
        const char* button;
        void (MorviTransform::Dorn::Step5Claw::*again)();
        std::vector<std::string> chain;
    };
    const std::vector<Press> presses = {
        {"~/Group5/ButtonClaw", &MorviTransform::Dorn::Step5Claw::OnClickButton1, {"crane2", "crane3"}},
        {"~/Group5/ButtonClaw2", &MorviTransform::Dorn::Step5Claw::OnClickButton2, {"crane4", "crane5"}},
        {"~/Group5/ButtonClaw3", &MorviTransform::Dorn::Step5Claw::OnClickButton3, {"crane6"}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(harness->StepUntil([&] { return Shown(p.button); }, 240));
        seen.clear();
        harness->Tap(Level(p.button));
        EXPECT_FALSE(Shown(p.button)) << "a tapped claw button leaves";
        watch(0.3);
        (step->*p.again)();  // a second tap of the same button
        watch(2.4);
        EXPECT_EQ(seen, p.chain);
    }
    EXPECT_EQ(PlaysOf("dorn/Face").size(), 1u);
    EXPECT_EQ(SlotState(4), UIItemTool::ToolState::Done);
}

}  // namespace
