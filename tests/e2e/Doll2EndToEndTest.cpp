// The Doll2 level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game: both answers to the face offer with their endings, the pad back on the screen after
// the accepted offer, the layout against the screen's bands, and Home at random moments of each
// step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Doll2/CleanStepController.h"
#include "game/levels/Doll2/PliersStepController.h"
#include "game/levels/Doll2/SoapStepController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using MorviTransform::Doll2::CleanStep::CleanPart;
using MorviTransform::Doll2::CleanStep::CleanStepController;

namespace {

// Each test plays the level's recorded walkthrough on a freshly booted game, then reads the result
// from the level's nodes, the step controllers, the screens and the recorded sounds. Either a
// whole run is played to the finish screen, or only its first steps, which leaves the level
// standing for measurements. The walkthrough loaded in SetUp is the shared state: run names, slot
// taps and the offer's position are all looked up in it.
const std::string kSkeleton = "~/Character/Skeleton/";

class Doll2EndToEnd : public e2e::LevelRunTest {
public:
    // Reboot calls this override too, so every later boot also reloads the walkthrough; a run
    // pointer taken before a reboot must not be used after it.
    void SetUp() override { UseLevel("Doll2"); }
    // Looked up anew on each call because a reboot builds a new level. The level must be standing,
    // since the node is used unchecked.
    static CleanStepController* Clean() {
        return Level("~/Steps/Step5")->GetComponent<CleanStepController>();
    }
    // Gives the index of the first offer in the run, or the step count if it has none. The run
    // must exist.
    std::size_t OfferStep(const std::string& run) const {
        const auto& steps = walkthrough.FindRun(run)->steps;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].kind == autoplay::WalkStep::Kind::Offer) return i;
        return steps.size();
    }
};

TEST_F(Doll2EndToEnd, BothFaceAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* crane;
        const char* finale;
        std::size_t faceBlobsLeft;  // the refused face keeps its grime spots
    };
    const std::vector<Case> cases = {
        {"accept", true, "crane3", "final2", 0},
        {"refuse", false, "crane2", "final", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // The first case uses the boot from SetUp and the second reboots first, so nothing left by
        // the accepted run reaches the refused one.
        const RunEnd end = PlayToTheEnd(c.run);
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"doll2/offer_face"}));
        EXPECT_TRUE(end.watched.progressShown) << "the charge's and the soap's bar";
        CleanStepController* clean = Clean();
        ASSERT_NE(clean, nullptr);
        EXPECT_EQ(clean->IsWatchedAds(), c.watched);
        EXPECT_FALSE(clean->Offer().IsListening());
        EXPECT_EQ(clean->CurrentCleaningPart(), CleanPart::Face) << "the body was done before the offer";
        EXPECT_EQ(clean->BlobsLeft(CleanPart::Body), 0u);
        // Counted apart from what is drawn: after a refusal two face blobs still count as left,
        // although the FaceDirt node is expected hidden below.
        EXPECT_EQ(clean->BlobsLeft(CleanPart::Face), c.faceBlobsLeft);
        EXPECT_TRUE(Level("~/Steps/Step1")
                        ->GetComponent<MorviTransform::Doll2::PliersStep::PliersStepController>()
                        ->Wires()
                        .empty());
        EXPECT_EQ(Level("~/Steps/Step4")
                      ->GetComponent<MorviTransform::Doll2::SoapStep::SoapStepController>()
                      ->SoapLeft(),
                  0u);
        // These are the character's animations over the whole run, so the counts check how often
        // each one played, not the order.
        const auto& played = end.played;
        EXPECT_EQ(std::count(played.begin(), played.end(), std::string(c.crane)), 1);
        EXPECT_EQ(std::count(played.begin(), played.end(), std::string("electric")), 3);
        EXPECT_EQ(CurrentAnimation(), c.finale);
        // Shown is also false for a path that does not resolve, so a node renamed in the level
        // must be renamed here too.
        for (const char* tool : {"Pliers", "Hammer", "PowerRig", "SoapBottle", "ScouringPad"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        for (const char* gone : {"Spark1", "Thunder1", "WireRing1", "Bump", "CrackLine1", "CrackLine2",
                                 "BodyDirt1", "BodyDirt2", "FaceDirt"})
            EXPECT_FALSE(Shown(kSkeleton + gone)) << gone;
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Doll2);
        EXPECT_EQ(PlaysOf("doll2/RemoveMask").size(), 1u) << "the intro's mask, once";
        EXPECT_EQ(PlaysOf("doll2/Slam").size(), 2u) << "the hammer's blow and the crane's hand-over";
        EXPECT_EQ(PlaysOf("doll2/Doll").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The accepted offer sends the pad back in: its 0-s return home must land before the slide-in
// takes its end, or the pad slides to a place off the screen and the level cannot go on.
TEST_F(Doll2EndToEnd, AcceptedOfferBringsThePadBackOnTheScreen) {
    // OfferStep is an index and PlayPrefix takes a count, so the + 1 includes the answer itself:
    // an offer at index 9 needs 10 steps played.
    PlayPrefix("accept", OfferStep("accept") + 1);
    const std::string pad = "~/Tools/ScouringPad";
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            auto* drag = Level(pad)->GetComponent<RyxDrag::DragByInterface>();
            return Shown(pad) && drag->CanDrag();
        },
        240))
        << "the pad never came back";
    harness->StepSeconds(0.5);
    ExpectClearOfTheBands(Level(pad), "the pad after the offer");
    auto* drag = Level(pad)->GetComponent<RyxDrag::DragByInterface>();
    // The bands alone would accept a pad resting anywhere in the free area; this also ties it to
    // its own reset position, within half a unit on each axis.
    const engine::Vector3 at = Level(pad)->Transform().position();
    EXPECT_NEAR(at.x, drag->InitResetPosition().x, 0.5f);
    EXPECT_NEAR(at.y, drag->InitResetPosition().y, 0.5f);
    EXPECT_EQ(Clean()->CurrentCleaningPart(), CleanPart::Face);
}

// All five cases share one boot and play on from each other, so they must stay in run order. Every
// place must lie between y 410 (260 + 150) and 1740 (1920 - 180). A named part such as Jaws
// replaces the whole tool in the overlap check, and the Generator, as a fixed item, is checked
// against the bands only.
TEST_F(Doll2EndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = kSkeleton;
    // Each case 1 s after its slot's tap: slid in, zoomed in.
    ExpectStepsReachable(
        "accept",
        {
            {0,
             "~/Tools/Pliers",
             "~/Tools/Pliers/Jaws",
             {k + "Wire1End", k + "Wire2End", k + "Wire3End", k + "Socket1", k + "Socket2", k + "Socket3"}},
            {1, "~/Tools/PowerRig/Plug", "", {k + "Port"}, {"~/Tools/PowerRig/Generator"}},
            {2, "~/Tools/Hammer", "", {k + "SlamArea"}},
            {3,
             "~/Tools/SoapBottle",
             "~/Tools/SoapBottle/Detect",
             {k + "Soap1", k + "Soap2", k + "Soap3", k + "Soap4"}},
            {4, "~/Tools/ScouringPad", "", {k + "BodyDirt1", k + "BodyDirt2", k + "FaceDirt"}},
        },
        0, 1.0);
}

TEST_F(Doll2EndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // Three departures for each of the five slots, 15 in all: one anywhere in the step, one up to
    // 45 frames after its first press and one after its last. The fixed seed repeats the same
    // moments, and for 10 s after each no "doll2/" clip may start.
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "doll2/", 45, PressMoments::FirstAndLast});
}

}  // namespace
