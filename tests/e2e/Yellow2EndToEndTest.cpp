// The Yellow_2 level played from its lobby tile to the finish screen through its walkthroughs, on
// the real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Yellow_2/ChainSawStepController.h"
#include "game/levels/Yellow_2/MagnifyingGlassStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Ends with a slash, so a child's name can be appended directly: k + "Mouth" gives
// "~/Character/Skeleton/Mouth".
const std::string k = "~/Character/Skeleton/";

class Yellow2EndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Yellow2"); }
};

TEST_F(Yellow2EndToEnd, BothOfferAnswersReachTheFinishScreen) {
    // The watched flag sets the expected state of the magnifying-glass step, while the other
    // fields hold the animations and the sound count that follow from the same answer.
    struct Case {
        const char* run;
        bool watched;
        const char* crane;
        const char* final;
        std::size_t growths;  // times the stretch sound started
    };
    const std::vector<Case> cases = {
        {"accept", true, "crane2", "final2", 2},
        {"refuse", false, "crane", "final", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();

        // The whole list is compared, so a missing offer, a second one or another picture fails.
        // Both answers must see the same single offer, because the answer comes after it.
        EXPECT_EQ(w.offers, (std::vector<std::string>{"yellow2/offer_eye"}))
            << "one offer, for the right eye";
        auto* glass = Level("~/Steps/Step5")
                          ->GetComponent<
                              MorviTransform::Yellow_2::MagnifyingGlassStep::MagnifyingGlassStepController>();
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->IsWatchingAds(), c.watched);
        // Growths and eyes left add up to two in both rows: accept starts the stretch sound twice
        // and leaves 0 eyes, refuse starts it once and leaves 1. Changing one expectation means
        // changing the other.
        EXPECT_EQ(glass->EyesLeft(), c.watched ? 0u : 1u);
        // Must hold after either answer: an offer that is still listening at the finish screen
        // would mean the step never let go of it.
        EXPECT_FALSE(glass->Offer().IsListening());
        EXPECT_EQ(CurrentAnimation(), c.final);
        EXPECT_EQ(PlaysOf("yellow2/Stretch").size(), c.growths);
        // Every tooth fell into the tray, which left with them.
        for (int i = 1; i <= 3; ++i) {
            // The teeth are looked up under the tray's floor, whereas the layout test finds them
            // under the skeleton at slot 0. ActiveInHierarchy also counts a hidden parent, so a
            // tooth passes when only the tray above it was switched off.
            Node* tooth = Level("~/Tools/Tray/Floor/Tooth" + std::to_string(i));
            ASSERT_NE(tooth, nullptr) << i;
            EXPECT_FALSE(tooth->ActiveInHierarchy());
        }
        for (const char* tool : {"ChainSaw", "Hammer", "SyringeTray", "Plunger", "Pouch", "Glass", "Tray"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Yellow2);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused by the crane after the maze gave it back";
        EXPECT_EQ(PlaysOf("yellow2/Final").size(), 1u);
        // The claw, hammer and impact counts are the same for both answers, so they are literals
        // here and not fields of the case.
        EXPECT_EQ(PlaysOf("yellow2/Claw").size(), 2u);
        EXPECT_EQ(PlaysOf("yellow2/Hammer").size(), 2u) << "one per blow";
        EXPECT_EQ(PlaysOf("yellow2/Impact").size(), 2u) << "one per shot";
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(Yellow2EndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    // Tools and targets are checked against the bands, but only the parts are tested for overlap,
    // each against every target. Slot 2 makes 3 needles x 2 cheek spots = 6 overlap checks; slot 3
    // has neither parts nor targets, so only its band checks run.
    struct Case {
        int slot;
        std::vector<std::string> tools;  // what the player reaches for
        std::vector<std::string> parts;  // the parts of the tools that count
        std::vector<std::string> targets;
    };
    const std::vector<Case> cases = {
        {
            0,
            {"~/Tools/ChainSaw", "~/Tools/Tray"},
            {"~/Tools/ChainSaw/Blade"},
            {k + "Tooth1", k + "Tooth2", k + "Tooth3", k + "Mouth"},
        },
        {1, {"~/Tools/Hammer"}, {"~/Tools/Hammer"}, {k + "BumpSpotL", k + "BumpSpotR"}},
        {2,
         {"~/Tools/SyringeTray"},
         {"~/Tools/SyringeTray/Syringe1/Needle", "~/Tools/SyringeTray/Syringe2/Needle",
          "~/Tools/SyringeTray/Syringe3/Needle"},
         {k + "CheekSpotL", k + "CheekSpotR"}},
        {3, {"~/Tools/Pouch", "~/Tools/Pouch/Label"}, {}, {}},
        {4, {"~/Tools/Glass"}, {"~/Tools/Glass/Lens"}, {k + "EyeSpotL", k + "EyeSpotR"}},
    };
    // Counts the walkthrough steps already played. All slots share one session, so each case
    // continues where the previous one stopped, and the rows must stay in ascending slot order.
    std::size_t played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // One past the index of the slot's tap: if the tap were step 7, this case would play up to
        // 8 and the next would start from 8.
        const std::size_t tap = SlotTap("accept", c.slot) + 1;
        // A fatal failure inside a helper returns only from that helper; the macro ends the test
        // as well, so the layout is not measured on a level that never reached this slot.
        ASSERT_NO_FATAL_FAILURE(PlaySteps("accept", played, tap));
        played = tap;
        harness->StepSeconds(1.0);  // slid in, zoomed in
        harness->Screenshot("/tmp/makeover-yellow2-step" + std::to_string(c.slot) + ".png");
        for (const std::string& tool : c.tools) {
            // Visibility comes first and is fatal, since the rectangle of a hidden tool would say
            // nothing about what the player can reach.
            ASSERT_TRUE(Shown(tool)) << tool;
            ExpectClearOfTheBands(Level(tool), tool);
        }
        for (const std::string& t : c.targets) {
            ExpectClearOfTheBands(Level(t), t);
            for (const std::string& part : c.parts)
                EXPECT_FALSE(
                    ItemHelper::IsOverlapping(&Level(part)->Transform(), &Level(t)->Transform(), false))
                    << part << " rests on " << t;
        }
    }
}

TEST_F(Yellow2EndToEnd, TheHoldPadsShowClearOfTheBands) {
    // The syringe's pad shows once a syringe has settled on the cheek.
    PlayPrefix("accept", SlotTap("accept", 2) + 2);
    // Goes one step beyond the + 1 of the layout test, because the pad does not show on the tap
    // alone. The wait is bounded, so a pad that never appears fails here instead of hanging the
    // test.
    ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Tools/Plunger"); }, 60));
    ExpectClearOfTheBands(Level("~/Tools/Plunger"), "plunger");
    ExpectClearOfTheBands(Level("~/Tools/Plunger/Label"), "plunger label");
    harness->Screenshot("/tmp/makeover-yellow2-plunger.png");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Leaves from the accept run, the longer branch for the eyes, since both of them grow there.
TEST_F(Yellow2EndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "yellow2/", 45, PressMoments::FirstAndLast});
}

}  // namespace
