// The BrrBrrPatapim level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/BrrBrrPatapim/WateringCanStepController2.h"
#include "game/levels/Green/AxeStepController.h"
#include "game/levels/Green/TweezersStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Ends in a slash so that a child's name can be appended directly: kSkeleton + "MudL" gives
// "~/Character/Skeleton/MudL".
const std::string kSkeleton = "~/Character/Skeleton/";

// The tests share one pattern: the fixture plays a named walkthrough run, whole or up to a step
// index, and the test then reads the live level by node path. Step indexes are looked up by slot
// or by node path, so they follow the walkthrough when steps are added to it.
class BrrBrrPatapimEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("BrrBrrPatapim"); }
};

TEST_F(BrrBrrPatapimEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    // One row per answer to the offer; watched is both the answer given and the value the watering
    // can step must report afterwards.
    struct Case {
        const char* run;
        bool watched;
        const char* bow;  // what the bow slot shows in the final
    };
    const std::vector<Case> cases = {
        {"accept", true, "bow"},
        {"refuse", false, ""},
    };
    // Everything not taken from the row must hold for both answers. The assertions are the same
    // lines in each pass, so the trace is what tells which run failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        // A failed assertion leaves the whole test, so the second run is not played after a broken
        // first one.
        ASSERT_TRUE(end.passed);

        // Comparing the whole list checks the count as well as the name: a repeated offer fails
        // too.
        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"brrbrrpatapim/offer_bow"}))
            << "one offer, after the leaves";
        auto* can =
            StepOf<MorviTransform::BrrBrrPatapim::WateringCanStep::WateringCanStepController2>("Step5");
        ASSERT_NE(can, nullptr);
        EXPECT_EQ(can->IsWatchingAds(), c.watched);
        // Once answered, the offer must have let go of its listener, whichever answer was given.
        EXPECT_FALSE(can->Offer().IsListening());
        EXPECT_EQ(can->LeavesDone(), 3);
        EXPECT_EQ(StepOf<MorviTransform::Green::AxeStep::AxeStepController>("Step1")->RecordsLeft(), 0);
        EXPECT_EQ(StepOf<MorviTransform::Green::TweezersStep::TweezersStepController>("Step2")->RecordsLeft(),
                  0);
        EXPECT_EQ(CurrentAnimation(), "final");
        EXPECT_EQ(SlotShows("bow"), c.bow) << "the offered bow tie stays on through the final";
        for (const char* slot : {"branchL", "branchR", "splinter1", "splinter2", "mudL", "beardL", "beardR"})
            EXPECT_EQ(SlotShows(slot), "") << slot << " is gone";
        EXPECT_EQ(SlotShows("twigM"), "twig");
        // Leaf3 went first, then Leaf2 (after a miss), then Leaf1: places in list order.
        const std::vector<std::pair<const char*, const char*>> placed = {
            {"LeafPlace1", "Leaf3"}, {"LeafPlace2", "Leaf2"}, {"LeafPlace3", "Leaf1"}};
        // A placed leaf is looked up as a child of its place, so the path itself proves the
        // pairing: the first pass needs "~/Character/Skeleton/LeafPlace1/Leaf3".
        for (const auto& [place, leaf] : placed) {
            Node* l = Level(kSkeleton + place + "/" + leaf);
            ASSERT_NE(l, nullptr) << leaf << " on " << place;
            EXPECT_TRUE(l->ActiveInHierarchy());
        }
        EXPECT_FALSE(Shown("~/Tools/Tray"));
        for (const char* card : {"MudL", "MudR", "MudF", "BeardL", "BeardR"})
            EXPECT_FALSE(Shown(kSkeleton + card)) << card;
        for (const char* tool : {"Axe", "Tweezers", "Towel", "Clipper", "WateringCan"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::BrrBrrPatapim);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f) << "paused by the final";
        EXPECT_EQ(PlaysOf("brrbrrpatapim/Final").size(), 1u);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(BrrBrrPatapimEndToEnd, TheOfferWaitsForTheLastLeaf) {
    const std::string last = "~/Tools/Tray/Leaf1";
    // The prefix stops just before the step on Leaf1, the third leaf to be placed, with Leaf3 and
    // Leaf2 already on.
    PlayPrefix("refuse", StepOn("refuse", last));
    // This second gives an offer that came too early time to show itself before the checks.
    harness->StepSeconds(1.0);
    EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing) << "two leaves of three placed";
    EXPECT_TRUE(Shown("~/Tools/Tray"));
    EXPECT_NE(CurrentAnimation(), "crane");
    EXPECT_NEAR(Level("~/Character/Skeleton")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f, 0.01f)
        << "the character is back while the leaves are placed";
    // The range excludes its end, so this plays the single step that places the last leaf.
    PlaySteps("refuse", StepOn("refuse", last), StepOn("refuse", last) + 1);
    harness->StepSeconds(0.6);
    EXPECT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
    EXPECT_FALSE(Shown("~/Tools/Tray")) << "the tray has left";
    EXPECT_TRUE(Faults().empty());
}

TEST_F(BrrBrrPatapimEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    // Each row below gives the slot index, the tool, the part of it that works on the target, and
    // the targets.
    const std::string k = kSkeleton;
    // Each case 1.5 s after its slot's tap: slid in, zoomed in (the clipper after its beard).
    ExpectStepsReachable(
        "accept",
        {
            {0, "~/Tools/Axe", "~/Tools/Axe/Blade", {k + "CutL", k + "CutR"}},
            {1,
             "~/Tools/Tweezers",
             "~/Tools/Tweezers/Tips",
             {k + "Splinter1", k + "Splinter2", k + "Splinter1Ring"}},
            {2, "~/Tools/Towel", "", {k + "MudL", k + "MudR", k + "MudF"}},
            {3, "~/Tools/Clipper", "", {k + "BeardL", k + "BeardR"}},
            {4, "~/Tools/WateringCan", "~/Tools/WateringCan/Spout", {k + "HeadTarget", k + "HeadRing"}},
        },
        0, 1.5);
    // The leaves: tray, leaves, holder and its places on screen, no leaf resting on the holder.
    PlaySteps("accept", SlotTap("accept", 4) + 1, StepOn("accept", "~/Tools/Tray/Leaf3"));
    // The slot checks end at the last slot's tap, so play resumes one step after it and stops
    // before Leaf3 is touched, with all three leaves still on the tray.
    harness->StepSeconds(4.0);  // the walker home, the fade back, the tray in
    ASSERT_TRUE(Shown("~/Tools/Tray"));
    for (const char* n : {"~/Tools/Tray", "~/Tools/Tray/Leaf1", "~/Tools/Tray/Leaf2", "~/Tools/Tray/Leaf3"}) {
        ExpectClearOfTheBands(Level(n), n);
        // The tray is checked against the bands only; the overlap rule is for the leaves, which
        // must not touch the holder before they are dragged.
        if (std::string(n) != "~/Tools/Tray")
            EXPECT_FALSE(
                ItemHelper::IsOverlapping(&Level(n)->Transform(), &Level(k + "Holder")->Transform(), false))
                << n << " rests on the holder";
    }
    // LeafPlace4 is measured too, although the three leaves fill only the first three places.
    for (const char* p : {"Holder", "LeafPlace1", "LeafPlace2", "LeafPlace3", "LeafPlace4"})
        ExpectClearOfTheBands(Level(k + p), p);
}

TEST_F(BrrBrrPatapimEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The fixed seed makes the random moments repeat from one execution to the next, so a failure
    // can be replayed. The values are positional and must keep the order of the case's fields.
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 12, "brrbrrpatapim/", 45, PressMoments::FirstAndLast});
}

}  // namespace
