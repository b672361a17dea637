// The Navi level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Navi/BlowtorchStepController.h"
#include "game/levels/Navi/StrawStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Plays the level's "accept" and "refuse" walkthroughs and reads the outcome back from scene nodes
// by path, step controllers, sound records and the fault list. SetUp picks the level, and the
// inherited helpers then do the playing. One test runs both walkthroughs to the end, another stops
// just after the refusal to look at the state in between. The remaining two use the accept run for
// the layout and for leaving early.
class NaviEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Navi"); }
};

TEST_F(NaviEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        std::size_t torchBurns;  // times the torch sound started
        // The two runs clean the eyes in opposite orders, so a done list kept in a fixed order
        // would fail one of them.
        std::vector<std::string> cleanOrder;
    };
    const std::vector<Case> cases = {
        {"accept", 2, {"straw_eyeL", "straw_eyeR"}},
        {"refuse", 1, {"straw_eyeR", "straw_eyeL"}},
    };
    const std::string k = "~/Character/Skeleton/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        // An assertion here ends the whole test, so if the accept run fails, the refuse run is not
        // played.
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"navi/offer_torch"}))
            << "one offer, for the feet";
        auto* straw =
            Level("~/Steps/Step1")->GetComponent<MorviTransform::Navi::StrawStep::StrawStepController>();
        auto* torch = Level("~/Steps/Step5")
                          ->GetComponent<MorviTransform::Navi::BlowtorchStep::BlowtorchStepController>();
        ASSERT_NE(straw, nullptr);
        ASSERT_NE(torch, nullptr);
        // Must hold before the indexing below, which would read past the end of a shorter list.
        ASSERT_EQ(straw->DoneList().size(), 2u);
        EXPECT_EQ(straw->DoneList()[0].RemoveAnimationName, c.cleanOrder[0]) << "the spots in cleaning order";
        EXPECT_EQ(straw->DoneList()[1].RemoveAnimationName, c.cleanOrder[1]);
        for (const char* jar : {"~/Background/JarL/Water", "~/Background/JarR/Water"}) {
            auto* water = Level(jar)->GetComponent<engine::Image>();
            // The scale is checked besides the fade because a jar that never filled could also end
            // up invisible.
            EXPECT_GT(Level(jar)->Transform().localScale().x, 0.5f) << jar << " filled by the water events";
            EXPECT_FLOAT_EQ(water->alpha(), 0.0f) << jar << " faded out";
        }
        EXPECT_FALSE(Shown("~/Birds/Bird")) << "stopped once the lemon was eaten";
        // The lemon has two nodes, one under the bird's left leg and one directly under Birds;
        // neither may still show.
        EXPECT_FALSE(Shown("~/Birds/Bird/LegLeft/Lemon") || Shown("~/Birds/Lemon"));
        EXPECT_FALSE(torch->Offer().IsListening());
        // The foot thorns are on this list for the refuse run too: refusing keeps them only for a
        // while, not to the end.
        for (const char* thorn :
             {"Thorn1", "Thorn2", "Thorn3", "HeadThorn1", "HeadThorn2", "FootThorn1", "FootThorn2"})
            EXPECT_FALSE(Shown(k + thorn)) << thorn << " is gone at the end";
        EXPECT_EQ(PlaysOf("navi/Blowtorch").size() > 0, true);
        EXPECT_EQ(CurrentAnimation(), "final");
        for (const char* tool : {"Straw", "Hammer", "Chainsaw", "Blowtorch"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Navi);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused by the crane after the maze gave it back";
        EXPECT_EQ(PlaysOf("navi/Navi").size(), 1u);
        EXPECT_EQ(PlaysOf("navi/Claw").size(), 1u);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(NaviEndToEnd, RefusingKeepsTheFeetThornsThroughTheMaze) {
    // Index of the first offer step in the refuse run. An offer at index 7 gives a prefix of 8
    // steps, so the refusal itself is played and nothing after it.
    const std::size_t offer = [&] {
        const auto& steps = walkthrough.FindRun("refuse")->steps;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].kind == autoplay::WalkStep::Kind::Offer) return i;
        return steps.size();
    }();
    PlayPrefix("refuse", offer + 1);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(Shown("~/Maze")) << "the maze opens at once";
    EXPECT_TRUE(Shown("~/Character/Skeleton/FootThorn1"));
    EXPECT_TRUE(Shown("~/Character/Skeleton/FootThorn2"));
    EXPECT_FALSE(Shown("~/Tools/Blowtorch"));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(NaviEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = "~/Character/Skeleton/";
    // Rows count steps from 0 while the level's nodes count from 1: the straw of row 0 belongs to
    // Step1, the torch of row 4 to Step5. Each row names the tool, the part of it that works, and
    // its targets. In row 1 the hint arrow fills both of the first two places.
    const std::vector<ReachCase> cases = {
        {0, "~/Tools/Straw", "~/Tools/Straw/Tip", {k + "EyeSpotL", k + "EyeSpotR"}},
        {1, "~/Birds/Hint/Arrow", "~/Birds/Hint/Arrow", {k + "Mouth", "~/Birds/Hint/Label"}},
        {2, "~/Tools/Hammer", "~/Tools/Hammer/Head", {k + "SeedTarget"}},
        {3,
         "~/Tools/Chainsaw",
         "~/Tools/Chainsaw/Blade",
         {k + "Thorn1", k + "Thorn2", k + "Thorn3", k + "BodyArea"}},
        {4,
         "~/Tools/Blowtorch",
         "~/Tools/Blowtorch/Tip",
         {k + "Group1Area", k + "Group2Area", k + "HeadThorn1", k + "HeadThorn2", k + "FootThorn1",
          k + "FootThorn2"}},
    };
    ExpectStepsReachable("accept", cases);
}

TEST_F(NaviEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The "navi/" prefix covers the level's sounds checked above, such as the torch, the claw and
    // the final one.
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "navi/", 45, PressMoments::FirstAndLast});
}

}  // namespace
