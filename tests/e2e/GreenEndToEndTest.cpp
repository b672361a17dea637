// The Green level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/drag/WateringObject.h"
#include "game/levels/Green/AxeStepController.h"
#include "game/levels/Green/TweezersStepController.h"
#include "game/levels/Green/WateringCanStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// The trailing slash lets a child name be appended directly, so kSkeleton + "HairL" gives
// "~/Character/Skeleton/HairL". The skeleton node itself has to be spelled out without it.
const std::string kSkeleton = "~/Character/Skeleton/";

class GreenEndToEnd : public e2e::LevelRunTest {
public:
    // This override replaces the inherited SetUp, which does not run unless called. It names the
    // level before each test body, so the helpers below need only a run name such as "accept".
    void SetUp() override { UseLevel("Green"); }
};

TEST_F(GreenEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* glasses;  // what the glasses slot shows in the final
    };
    const std::vector<Case> cases = {
        {"accept", true, "glasses"},
        {"refuse", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        // Everything after this reads the finished level, so an incomplete run stops here. Because
        // an ASSERT leaves the whole test body, a failed "accept" pass also means "refuse" is not
        // played.
        ASSERT_TRUE(end.passed);

        // Comparing the whole list fixes both count and order: a repeated offer fails just as a
        // missing one does. The offer is made in both runs, and only the answer differs.
        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"green/offer_glasses"}))
            << "one offer, after the crane";
        auto* can = StepOf<MorviTransform::Green::WateringCanStep::WateringCanStepController>("Step5");
        ASSERT_NE(can, nullptr);
        EXPECT_EQ(can->IsWatchingAds(), c.watched);
        EXPECT_FALSE(can->Offer().IsListening());
        // RecordsLeft counts down from 2, one for each branch, so 0 means both cuts were accepted.
        EXPECT_EQ(StepOf<MorviTransform::Green::AxeStep::AxeStepController>("Step1")->RecordsLeft(), 0);
        EXPECT_EQ(StepOf<MorviTransform::Green::TweezersStep::TweezersStepController>("Step2")->RecordsLeft(),
                  0);
        EXPECT_EQ(CurrentAnimation(), "final");
        EXPECT_EQ(SlotShows("glasses"), c.glasses) << "the offered sunglasses stay on through the final";
        for (const char* slot : {"branchL", "branchR", "hairL", "hairR"})
            EXPECT_EQ(SlotShows(slot), "") << slot << " is gone";
        EXPECT_EQ(SlotShows("flower"), "flower");
        EXPECT_EQ(SlotShows("crown"), "crown") << "the crane left the wreath";
        for (const char* card : {"BloodL", "BloodR", "BloodF", "HairL", "HairR"})
            EXPECT_FALSE(Shown(kSkeleton + card)) << card;
        for (const char* ring : {"LipUpRing", "LipDownRing", "HeadRing"})
            EXPECT_FALSE(Shown(kSkeleton + ring));
        for (const char* tool : {"Axe", "Tweezers", "Towel", "Clipper", "WateringCan"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_FALSE(Level("~/Tools/WaterHold")->GetComponent<WateringObject>()->CanDrag())
            << "the unseen press area is spent";
        // The comparison is exact, so an aside move that is almost undone still fails.
        EXPECT_EQ(Level("~/Character/Skeleton")->Transform().anchoredPosition().x, 0.0f)
            << "the clipper's aside move is undone";
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Green);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused by the final after the maze gave it back";
        // The play counts are the same for both answers. They hold on the second pass only if
        // sounds from the first run are no longer counted.
        EXPECT_EQ(PlaysOf("green/Final").size(), 1u);
        EXPECT_EQ(PlaysOf("green/Axe").size(), 2u) << "one per cut";
        EXPECT_EQ(PlaysOf("green/Tweezers").size(), 2u) << "one per lip";
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Two separate scenarios share this test, with a reboot between them because the first abandons
// the level during the axe step.
TEST_F(GreenEndToEnd, TheAxeTakesOnlyTheFirstCutAndTheHairFallsAsTheClipperShaves) {
    // The walkthrough first drags the blade onto the right branch: the list starts on the left.
    const std::size_t wrongCut = StepOn("accept", "~/Tools/Axe");
    // StepOn returns a step's index while PlayPrefix takes a count, hence the + 1. A step at index
    // 6 needs a count of 7 to be played itself.
    PlayPrefix("accept", wrongCut + 1);
    harness->StepSeconds(0.5);
    auto* axe = StepOf<MorviTransform::Green::AxeStep::AxeStepController>("Step1");
    EXPECT_EQ(axe->RecordsLeft(), 2) << "the second cut's branch does not count before the first";
    EXPECT_TRUE(Shown("~/Tools/Axe"));
    EXPECT_EQ(SlotShows("branchR"), "branch");

    // Node and controller pointers taken before the reboot, such as axe, are not used after it.
    Reboot();
    const std::string tuft = kSkeleton + "HairL/Tuft1";
    const std::size_t clipper = SlotTap("accept", 3);
    PlayPrefix("accept", clipper + 1);
    harness->StepSeconds(1.5);
    // The starting height is read after the 1.5 s wait, so the clipper's entry is over and only
    // the shave can account for the difference.
    const float before = Level(tuft)->Transform().anchoredPosition().y;
    ASSERT_TRUE(Shown(tuft)) << "the tufts come with the hair cards";
    // This resumes at the step where the prefix stopped and ends just after the one on HairR. The
    // range excludes its end index, so no step is skipped or played twice.
    PlaySteps("accept", clipper + 1, StepOn("accept", kSkeleton + "HairR") + 1);
    harness->StepSeconds(1.0);
    // Falling lowers y. A tuft that started at 200 has to be below -800 to pass, which a small
    // sway cannot reach.
    EXPECT_LT(Level(tuft)->Transform().anchoredPosition().y, before - 1000) << "the first tuft fell";
    EXPECT_FALSE(Shown(kSkeleton + "HairL"));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(GreenEndToEnd, LettingGoOfTheWaterPausesTheFlowerWhereItIs) {
    const std::string hold = "~/Tools/WaterHold";
    PlayPrefix("accept", StepOn("accept", hold) + 1);
    harness->StepSeconds(0.2);
    // The entry converts to false when the track is empty, so it is asserted before being
    // dereferenced. Track 0 carries the watering and track 1 the idle that plays alongside it.
    engine::TrackEntry watering = Character()->AnimationState().GetCurrent(0);
    ASSERT_TRUE(watering);
    EXPECT_EQ(watering->AnimationName(), "watering");
    // The time is copied as a number and compared later with a freshly fetched entry, so the check
    // does not depend on the old handle.
    const float at = watering->TrackTime();
    EXPECT_GT(at, 0.8f) << "it ran while held";
    EXPECT_LT(at, 2.0f) << "the flower is not out yet";
    // The wait is long enough to expose a track that kept running: at normal speed, one read at
    // 1.2 would have reached 3.2.
    harness->StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Character()->AnimationState().GetCurrent(0)->TrackTime(), at) << "released: paused";
    ASSERT_TRUE(Character()->AnimationState().GetCurrent(1));
    EXPECT_EQ(Character()->AnimationState().GetCurrent(1)->AnimationName(), "idle10");
    EXPECT_TRUE(Shown(hold)) << "ready for the next press";
    EXPECT_TRUE(Faults().empty());
}

TEST_F(GreenEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = kSkeleton;
    // Each case 1.5 s after its slot's tap: slid in, zoomed in (the clipper after its hair).
    ExpectStepsReachable(
        "accept",
        {
            {0, "~/Tools/Axe", "~/Tools/Axe/Blade", {k + "CutL", k + "CutR"}},
            {1, "~/Tools/Tweezers", "~/Tools/Tweezers/Tips", {k + "LipUp", k + "LipDown", k + "LipUpRing"}},
            {2, "~/Tools/Towel", "", {k + "BloodL", k + "BloodR", k + "BloodF"}},
            {3, "~/Tools/Clipper", "", {k + "HairL", k + "HairR"}},
            {4, "~/Tools/WateringCan", "~/Tools/WateringCan/Spout", {k + "HeadTarget", k + "HeadRing"}},
        },
        0, 1.5);
    // The water is held where the can settled: on screen, clear of the top band.
    PlaySteps("accept", SlotTap("accept", 4) + 1, StepOn("accept", "~/Tools/WateringCan") + 1);
    harness->StepSeconds(0.5);
    ASSERT_TRUE(Shown("~/Tools/WaterHold"));
    // The can is measured again along with the hold, because the drag has moved it from the place
    // where the table checked it.
    ExpectClearOfTheBands(Level("~/Tools/WaterHold"), "the water hold");
    ExpectClearOfTheBands(Level("~/Tools/WateringCan"), "the watering can");
}

TEST_F(GreenEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The "accept" run is used so that Home is also pressed along the path where the offer is
    // taken. The "green/" prefix matches this level's sound and offer names, such as "green/Axe".
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 12, "green/", 45, PressMoments::FirstAndLast});
}

}  // namespace
