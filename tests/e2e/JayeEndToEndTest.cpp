// The Jaye level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, plus the level's branch and timing edge cases and leaving it through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/levels/Jaye/Hammer.h"
#include "game/levels/Jaye/Step4Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// One frame at 60 frames a second. The finale test allows this much error, because it can only
// read the clock between frames.
constexpr double kFrame = 1.0 / 60.0;

// Every test here starts from the same booted game. A test that plays a second run has to call
// Reboot itself, and one that needs a mid-level state reaches it by playing the first steps of a
// walkthrough.
class JayeEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Jaye"); }
};

// ---- the offer's two answers ----------------------------------------------------------------------

TEST_F(JayeEndToEnd, BothAnswersReachTheFinishScreenWithTheirAnimations) {
    // What sets the two answers apart: taking the offer ends in the animations numbered 2,
    // refusing it in the plain ones.
    struct Case {
        const char* run;
        bool watched;
        const char* injection;
        const char* earring;
    };
    const std::vector<Case> cases = {{"accept", true, "syringe2", "earring2"},
                                     {"refuse", false, "syringe", "earring"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        // SetUp has already booted the game for the first case, so only later ones reboot. The
        // address comparison works because the loop takes each case by reference; with a copy it
        // would never match.
        if (&c != &cases.front()) Reboot();
        WalkthroughPlayer player(walkthrough, *walkthrough.FindRun(c.run));
        bool watched = false, rightTapeShown = false;
        while (player.Frame()) {
            // Read on every frame, since the step's node may not be there before the level opens.
            // The last value seen is the one compared below.
            if (Node* step4 = Level("~/Steps/Step4"))
                watched = step4->GetComponent<MorviTransform::Jaye::Step4Controller>()->IsWatchedAds;
            // Once set, this stays set, so a tape that is visible for a few frames and then put
            // away still counts.
            if (Node* tape = Level("~/Tools/RightTape"); tape && tape->ActiveSelf()) rightTapeShown = true;
        }
        ASSERT_TRUE(player.passed()) << player.error();
        const auto& a = player.animations();
        EXPECT_NE(std::find(a.begin(), a.end(), c.injection), a.end());
        EXPECT_NE(std::find(a.begin(), a.end(), c.earring), a.end());
        EXPECT_EQ(watched, c.watched);
        EXPECT_EQ(rightTapeShown, c.watched) << "the right tape comes only with the offer";
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(JayeEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(
        LevelKey::Jaye, "lobby/jaye", "accept",
        {"jaye/tool_towel", "jaye/tool_hammer", "jaye/tool_claw", "jaye/tool_kit", "jaye/tool_syringe"});
}

// ---- step edge cases ------------------------------------------------------------------------------

TEST_F(JayeEndToEnd, OneCleanCardLeavesTheTowelStepRunning) {
    // Only the blood is rubbed: the tears card is still there and the step does not end.
    PlayPrefix("accept", SlotTap("accept", 0) + 2);
    // The prefix is a count of steps: the index of the slot tap plus 2 takes in the tap and the
    // blood rub, but not the tears rub. The extra two seconds give a step that wrongly ends on one
    // card time to do so.
    harness->StepSeconds(2);
    EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[0]->State(), UIItemTool::ToolState::Unlocked);
    EXPECT_TRUE(Level("~/Tools/Towel")->ActiveSelf());
    EXPECT_TRUE(Level("~/Character/Skeleton/Tears")->ActiveSelf());
}

TEST_F(JayeEndToEnd, TheTowelStepEndsOnTheSecondCardInEitherOrder) {
    const std::size_t first = SlotTap("accept", 0) + 1;  // the blood rub; the tears rub follows
    for (bool tearsFirst : {false, true}) {
        SCOPED_TRACE(tearsFirst ? "tears first" : "blood first");
        if (tearsFirst) Reboot();
        // With the slot tap at index 3, first is 4 and the prefix is 6 steps, 0 to 5, so both rubs
        // are its last two steps.
        WalkRun run = Prefix("accept", first + 2);
        // Only the two rubs trade places. The slot tap stays ahead of them, and the swap is done
        // before the player is given the run.
        if (tearsFirst) std::swap(run.steps[first], run.steps[first + 1]);
        WalkthroughPlayer player(walkthrough, run);
        ASSERT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
        harness->Step(2);
        EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[0]->State(), UIItemTool::ToolState::Done);
        EXPECT_EQ(CurrentAnimation(), "idle");
        EXPECT_FALSE(Level("~/Character/Skeleton/Blood")->ActiveSelf());
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(JayeEndToEnd, TheHammerComesBackForTheSecondTargetWithoutSliding) {
    PlayPrefix("accept", SlotTap("accept", 1) + 2);
    Node* hammer = Level("~/Tools/Hammer");
    auto* tool = hammer->GetComponent<MorviTransform::Jaye::Hammer>();
    // The index counts from 0, so 1 is the second bump. It has already moved on while the hammer
    // is still hidden after the first hit.
    EXPECT_EQ(tool->CurrentTargetIndex(), 1);
    EXPECT_FALSE(hammer->ActiveSelf());
    harness->StepUntil([&] { return CurrentAnimation() == "idle2"; }, 200);
    harness->Step(1);
    // Back at once at its rest position, its hand pointing at the second bump.
    EXPECT_TRUE(hammer->ActiveSelf());
    // Compared exactly, with no tolerance: a hammer still sliding in would be somewhere else this
    // soon after "idle2" starts.
    EXPECT_EQ(hammer->Transform().anchoredPosition(), (engine::Vector2{870, 560}));
    EXPECT_TRUE(Level("~/Character/Skeleton/BumpHints/Bump2")->ActiveSelf());
    EXPECT_FALSE(Level("~/Character/Skeleton/BumpHints/Bump1")->ActiveSelf());
    // "idle2" plays once and holds its last pose.
    harness->StepSeconds(3);
    EXPECT_EQ(CurrentAnimation(), "idle2");
}

TEST_F(JayeEndToEnd, TheKitButtonHandsOutTheLeftTapeOnce) {
    // After the offer is taken the kit comes back and opens for the right tape; a tap on it then
    // must not bring the spent left tape back.
    const std::string run = "accept";
    const WalkRun& r = *walkthrough.FindRun(run);
    // Becomes the index of the run's first offer. The prefix below is one longer, so that the
    // offer itself is answered: an offer at index 7 means playing 8 steps.
    std::size_t offer = 0;
    while (offer < r.steps.size() && r.steps[offer].kind != autoplay::WalkStep::Kind::Offer) ++offer;
    PlayPrefix(run, offer + 1);
    harness->StepUntil([&] { return Level("~/Tools/RightTape")->ActiveSelf(); }, 120);
    // Off the right tape, which lies over the kit's middle.
    const auto corner = Level("~/Tools/FirstAid/Button")->Transform().GetWorldCorners()[0];
    // Adding 40 to both coordinates moves the tap inward from the button's lower left corner.
    harness->Tap(engine::Vector2{corner.x + 40, corner.y + 40});
    harness->Step(5);
    EXPECT_FALSE(Level("~/Tools/LeftTape")->ActiveSelf());
    EXPECT_FALSE(Level("~/Tutorials/LeftTapeHand")->ActiveSelf());
    // The tap must not close the kit either, as the right tape is being handed out from it.
    EXPECT_TRUE(Level("~/Tools/FirstAid/On")->ActiveSelf());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(JayeEndToEnd, TheFinaleCompletes14_8SecondsAfterTheMazeOverTheMusic) {
    WalkthroughPlayer player(walkthrough, *walkthrough.FindRun("refuse"));
    // -1 means the moment has not been seen yet, so each time is recorded on one frame only.
    double solvedAt = -1, finishAt = -1;
    bool mazeShown = false, musicDuringFinale = true;
    while (player.Frame()) {
        Node* maze = Level("~/Maze");
        Node* skeleton = Level("~/Character/Skeleton");
        if (maze && maze->ActiveSelf()) mazeShown = true;
        // The skeleton is also active before the maze, so its return counts only once the maze has
        // been seen. This relies on the skeleton being hidden by the first frame that shows the
        // maze; otherwise the clock would start when the maze opens.
        if (mazeShown && solvedAt < 0 && skeleton && skeleton->ActiveSelf()) solvedAt = engine::Time::time();
        const auto& a = player.animations();
        // Covers the frames from the earring animation until the finish screen shows. A single
        // frame with the music at zero volume fails the test, while silence after the finish
        // screen appears does not count.
        if (!a.empty() && (a.back() == "earring" || a.back() == "final") &&
            !Screen<FinishScreen>()->isShowing && AudioManager::Instance()->musicSource->volume() == 0.0f)
            musicDuringFinale = false;
        if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
    }
    ASSERT_TRUE(player.passed()) << player.error();
    ASSERT_GE(solvedAt, 0);
    // Both times are read once a frame, so their difference can be one frame off: 14.8 s is 888
    // frames, and 887 to 889 pass. The tiny extra term absorbs rounding.
    EXPECT_NEAR(finishAt - solvedAt, 14.8, kFrame + 1e-6);
    EXPECT_TRUE(musicDuringFinale) << "the finale plays over the music";
}

// ---- leaving the level ------------------------------------------------------------------------------

TEST_F(JayeEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The accept run is used because the right tape appears only there, so leaving is also tried
    // during the steps that follow a taken offer.
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261227u, 16, "jaye/"});
}

}  // namespace
