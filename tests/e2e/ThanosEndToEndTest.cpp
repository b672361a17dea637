// The Thanos level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step; where its tools and targets lie
// on the screen; and the edge cases of its eye spray and eye-mask offer.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Thanos/SprayTool.h"
#include "game/levels/Thanos/Step4MaskEye.h"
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

class ThanosEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Thanos"); }
};

// The names the character played from the first comb pull on.
std::vector<std::string> FromTheComb(const std::vector<std::string>& played) {
    auto from = std::find(played.begin(), played.end(), "hair1");
    return {from, played.end()};
}

TEST_F(ThanosEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
        std::vector<std::string> fromComb;  // from "hair1" on, in order
        const char* crane;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept",
         true,
         {"hair1", "idle6", "hair2", "idle7", "hair3", "idle8", "crane2", "final2"},
         "crane2",
         "final2"},
        {"refuse",
         false,
         {"hair1", "idle9", "hair2", "idle10", "hair3", "idle11", "crane", "final"},
         "crane",
         "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run, {c.finale});
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"thanos/offer_mask"}));
        EXPECT_EQ(Step4MaskEye::IsClickAds, c.accepted);
        const auto& played = end.played;
        EXPECT_EQ(FromTheComb(played), c.fromComb);
        EXPECT_EQ(std::count(played.begin(), played.end(), "mask2"), c.accepted ? 1 : 0);
        for (const char* once : {"cold2", "mask", "hair1", "hair2", "hair3"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        ExpectCompanionOnTheFinishScreen(c.finale, 260, 0.8f);

        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Thanos);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        // The claw sound with the crane and again 0.1 s after its click; the final sound with the
        // final loop, the finish screen 8 s after the crane ends.
        const std::vector<double> clicks = PlaysOf("thanos/Click01");
        const std::vector<double> claws = PlaysOf("thanos/Claw");
        ASSERT_EQ(clicks.size(), 1u);
        ASSERT_EQ(claws.size(), 2u);
        EXPECT_NEAR(claws[1] - clicks[0], 0.1, 0.02);
        ExpectFinalThenFinish("thanos/Final", end.Shown(c.finale), end.finishAt, 8.0);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(ThanosEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261242u, 6, "thanos/", 45, PressMoments::FirstAndLast});
}

TEST_F(ThanosEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::Thanos, "lobby/thanos", "accept",
                                  {"thanos/tool_towel", "thanos/tool_spray", "thanos/tool_cushion",
                                   "thanos/tool_mask", "thanos/tool_comb"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip at the bottom, and no tool
// resting on its target.
TEST_F(ThanosEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    const std::string sk = "~/Companion/Character/Skeleton/";
    ExpectStepsReachableFromBoot("Thanos", "accept",
                                 {
                                     {0, {"~/Group1/Towel"}, {sk + "Dirt"}},
                                     {1, {"~/Group2/Spray"}, {sk + "EyeArea"}},
                                     {2, {"~/Group3/Cushion"}, {sk + "Neck"}},
                                     {3, {"~/Group4/Tray/Mask"}, {sk + "RightEye", sk + "LeftEye"}},
                                     {4, {"~/Group5/Comb"}, {sk + "Strand1", sk + "Strand2", sk + "Strand3"}},
                                 });
}

// ---- step edge cases ------------------------------------------------------------------------------

class ThanosSteps : public ThanosEndToEnd {
public:
    // Plays the run to the moment the slot's tool can be taken.
    void PlayTo(const std::string& run, int slot) {
        PlayPrefix(run, SlotTap(run, slot) + 2);
        harness->StepSeconds(0.3);
    }
    void MoveTo(const engine::Vector2& to) {
        const engine::Vector2 from = pointer;
        for (int i = 1; i <= 6; ++i) harness->Move(engine::Vector2::Lerp(from, to, i / 6.0f));
        pointer = to;
    }
    float MarkScale() { return Level(sk + "EyeDeep")->Transform().localScale().x; }
    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    engine::TrackEntry Current() { return Character()->AnimationState().GetCurrent(0); }

    const std::string sk = "~/Companion/Character/Skeleton/";
    const std::string spray = "~/Group2/Spray";
};

// The spray's success is tested at the drop: a drop right after the spraying started leaves the
// mark and the spray usable (a full spraying then ends the step); 2 s of spraying then a drop ends it.
TEST_F(ThanosSteps, TheSprayCompletesWhenDroppedAfterTwoSecondsOfSpraying) {
    struct Case {
        const char* name;
        double firstHold;  // seconds on the eye before the first drop
        bool firstCompletes;
    };
    const std::vector<Case> cases = {{"dropped at once", 0.05, false}, {"sprayed 2 s", 2.05, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.firstCompletes) {
            Reboot();
            walkthrough = LoadWalkthrough("Thanos");
        }
        PlayTo("accept", 1);
        auto* tool = Level(spray)->GetComponent<SprayTool>();
        int done = 0;
        tool->OnDoneStepSpray.Add([&] { ++done; });
        CarryOnto(spray, spray + "/Nozzle", sk + "EyeArea");
        EXPECT_TRUE(tool->IsSpraying());
        EXPECT_EQ(CurrentAnimation(), "cold");
        EXPECT_FALSE(Shown("~/Group2/SprayHint"));
        harness->StepSeconds(c.firstHold);
        harness->Release(pointer);
        EXPECT_EQ(tool->IsDone(), c.firstCompletes);
        if (!c.firstCompletes) {
            EXPECT_EQ(CurrentAnimation(), "idle");
            EXPECT_GT(MarkScale(), 0.8f) << "the drop stops the shrinking";
            harness->StepSeconds(1.0);
            EXPECT_EQ(done, 0);
            EXPECT_NE(SlotState(1), UIItemTool::ToolState::Done);
            // The spray works again: a full spraying and a drop end the step.
            harness->StepSeconds(0.5);  // the spray glides back home
            CarryOnto(spray, spray + "/Nozzle", sk + "EyeArea");
            EXPECT_EQ(CurrentAnimation(), "cold");
            harness->StepSeconds(2.05);
            harness->Release(pointer);
            EXPECT_TRUE(tool->IsDone());
        }
        EXPECT_EQ(CurrentAnimation(), "cold2");
        EXPECT_FALSE(Shown(sk + "EyeArea"));
        harness->StepSeconds(1.5);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(CurrentAnimation(), "idle3");
        EXPECT_FLOAT_EQ(MarkScale(), 0.0f);
        EXPECT_FALSE(Shown("~/Group2"));
        EXPECT_EQ(SlotState(1), UIItemTool::ToolState::Done);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Off the eye the mark keeps the scale it had and "idle2" loops on (set when the spray leaves the
// eye, not restarted every frame); back on, the shrinking goes on from there over a fresh 2 s.
TEST_F(ThanosSteps, LiftingTheSprayOffTheEyeKeepsTheMarksScale) {
    PlayTo("accept", 1);
    auto* tool = Level(spray)->GetComponent<SprayTool>();
    const engine::Vector2 home = Centre(spray);
    CarryOnto(spray, spray + "/Nozzle", sk + "EyeArea");
    const engine::Vector2 onEye = pointer;
    harness->StepSeconds(1.0);
    MoveTo(home);
    const float lifted = MarkScale();
    EXPECT_GT(lifted, 0.05f);
    EXPECT_LT(lifted, 0.95f);
    EXPECT_FALSE(tool->IsSpraying());
    EXPECT_TRUE(Shown("~/Group2/SprayHint"));
    const engine::TrackEntry idle2 = Current();
    ASSERT_TRUE(idle2);
    EXPECT_EQ(idle2->AnimationName(), "idle2");
    harness->StepSeconds(0.8);
    EXPECT_FLOAT_EQ(MarkScale(), lifted) << "off the eye the mark stays as it was";
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current().Get(), idle2.Get()) << "held off the eye, idle2 is not set again";
    EXPECT_GT(Current()->TrackTime(), 0.7f) << "the idle loop runs";

    MoveTo(onEye);
    EXPECT_EQ(CurrentAnimation(), "cold");
    harness->StepSeconds(1.0);
    EXPECT_LT(MarkScale(), lifted);
    EXPECT_GT(MarkScale(), 0.0f) << "a resumed spraying takes a fresh 2 s";
    harness->StepSeconds(1.1);
    EXPECT_FLOAT_EQ(MarkScale(), 0.0f);
    harness->Release(pointer);
    EXPECT_TRUE(tool->IsDone());
}

// Refused, the offer ends step 4 at once with "idle4" looping; accepted, the second mask's tray
// comes in and the step waits for it.
TEST_F(ThanosSteps, TheMaskOfferAnswerDecidesWhenStepFourEnds) {
    struct Case {
        const char* run;
        bool done;
    };
    for (const Case& c : std::vector<Case>{{"refuse", true}, {"accept", false}}) {
        SCOPED_TRACE(c.run);
        if (!c.done) {
            Reboot();
            walkthrough = LoadWalkthrough("Thanos");
        }
        const WalkRun* run = walkthrough.FindRun(c.run);
        ASSERT_NE(run, nullptr);
        std::size_t offer = SlotTap(c.run, 3);
        while (run->steps[offer].kind != autoplay::WalkStep::Kind::Offer) ++offer;
        PlayPrefix(c.run, offer + 1);
        EXPECT_EQ(Step4MaskEye::IsClickAds, !c.done);
        EXPECT_EQ(SlotState(3) == UIItemTool::ToolState::Done, c.done);
        EXPECT_EQ(Shown("~/Group4/TrayAds"), !c.done);
        EXPECT_FALSE(Shown("~/Group4/Tray"));
        ASSERT_TRUE(Current());
        EXPECT_EQ(Current()->AnimationName(), "idle4");
        EXPECT_TRUE(Current()->Loop());
        harness->StepSeconds(2.0);
        EXPECT_EQ(CurrentAnimation(), "idle4");
        EXPECT_EQ(SlotState(3) == UIItemTool::ToolState::Done, c.done);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

}  // namespace
