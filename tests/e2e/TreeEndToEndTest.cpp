// The Tree level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game (Init -> Loading -> Game), and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/Tree/Broom.h"
#include "game/levels/Tree/Candle.h"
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

// Length of one frame at 60 per second, about 0.0167 s. Event times are sampled once per frame, so
// a measured gap can be off by a frame: a 0.5 s delay passes from about 0.483 to 0.517 s. The
// extra 1e-6 in the checks absorbs floating-point rounding.
constexpr double kFrame = 1.0 / 60.0;

// The first test samples the level after each frame and compares the times between events; the
// others hand the lobby tile and the Home presses to helpers of the base fixture.
class TreeEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Tree"); }
};

TEST_F(TreeEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool accepted;
    };
    const std::vector<Case> cases = {{"accept", true}, {"refuse", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);

        std::vector<std::string> offers;
        bool adsShowing = false, circleShownWithMaze = false;
        // A time of -1 means the event has not been seen yet, and the tests for a negative value
        // keep the first sighting. If both ends of a gap were missed, the difference would be 0,
        // which fails each timing check below.
        double fifthClearAt = -1, offerAt = -1, broomLeftAt = -1, mazeAt = -1, idle7At = -1, finishAt = -1;
        while (player.Frame()) {
            const double now = engine::Time::time();
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) {
                offers.push_back(ads->ItemImage()->sprite().name);
                offerAt = now;
            }
            // Updated before the early continue below, so the next frame compares against the
            // current state even while the level is not there.
            adsShowing = ads->isShowing;
            // The lobby and loading frames have no level yet, and the lookups below dereference
            // their nodes without a check.
            if (!WalkthroughPlayer::LevelRoot() || !Level("~/Tools/Broom")) continue;
            if (fifthClearAt < 0 && Level("~/Candles/Candle1")) {
                // The candles are recounted on each frame until all five are clean, so the order
                // in which they are swept does not matter.
                int cleared = 0;
                for (int i = 1; i <= 5; ++i)
                    if (Level("~/Candles/Candle" + std::to_string(i))
                            ->GetComponent<MorviTransform::TreeLevel::Candle>()
                            ->IsClean())
                        ++cleared;
                if (cleared == 5) fifthClearAt = now;
            }
            auto* broom = Level("~/Tools/Broom")->GetComponent<MorviTransform::TreeLevel::Broom>();
            // A disabled broom counts as leaving only once the offer has opened; without that
            // condition, a broom disabled earlier in the level would set the time too soon.
            if (broomLeftAt < 0 && offerAt >= 0 && !broom->IsEnabled()) broomLeftAt = now;
            Node* maze = Level("~/Maze");
            if (mazeAt < 0 && maze->ActiveSelf()) {
                mazeAt = now;
                // Sampled on the maze's first visible frame, because by the finish screen the
                // circle is hidden whichever answer was given.
                circleShownWithMaze = Level("~/Ground/MagicCircle")->ActiveSelf();
            }
            const auto& a = player.animations();
            if (idle7At < 0 && !a.empty() && a.back() == "idle7") idle7At = now;
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
        }
        ASSERT_TRUE(player.passed()) << player.error();

        // One offer, with its picture, 0.5 s after the fifth candle is swept away.
        ASSERT_EQ(offers, (std::vector<std::string>{"tree/offer_circle"}));
        EXPECT_NEAR(offerAt - fifthClearAt, 0.5, kFrame + 1e-6);
        // The maze 1 s after the broom starts to leave; accepted, the circle is swept first.
        EXPECT_NEAR(mazeAt - broomLeftAt, 1.0, kFrame + 1e-6);
        auto* card = Level("~/Ground/MagicCircle")->GetComponent<MorviTransform::ScratchCardTool>();
        // Only the accepted run scratches the circle to completion. Refused, it is still lying on
        // the ground when the maze appears.
        EXPECT_EQ(card->IsScratchCompleted(), c.accepted);
        EXPECT_EQ(circleShownWithMaze, !c.accepted);
        // The finish screen 4 s after the final loop starts; the circle is hidden by then.
        EXPECT_NEAR(finishAt - idle7At, 4.0, kFrame + 1e-6);
        EXPECT_FALSE(Level("~/Ground/MagicCircle")->ActiveSelf());

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        Node* level = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(level, nullptr);
        // The finish screen takes over the level's own node, so the level's animation and sound
        // can still be looked up and checked below.
        EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Tree);

        // The final loop and its sound run on; the music stays paused.
        EXPECT_EQ(CurrentAnimation(), "idle7");
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "tree/Tree");
        EXPECT_TRUE(sound->loop());
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("tree/Watering").size(), 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(TreeEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    // A fatal assertion inside a helper returns only from that helper. The wrapper ends this test
    // as well, so the level root is not dereferenced after a failed opening.
    ASSERT_NO_FATAL_FAILURE(ExpectTileOpensLevelWithIcons(
        LevelKey::Tree, "lobby/tree", "accept",
        {"tree/tool_flour", "tree/tool_candle", "tree/tool_lighter", "tree/tool_claw", "tree/tool_broom"}));
    EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Name(), "Tree");
}

TEST_F(TreeEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // Both answers are left through Home because the steps after the offer differ: accepted, the
    // circle is swept before the maze; refused, the maze follows without it. Each call has its own
    // seed.
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261227u, 7, "tree/", 45, PressMoments::OneAtRandom});
    ExpectHomeAtRandomMomentsLeavesCleanly({"refuse", 20261228u, 7, "tree/", 45, PressMoments::OneAtRandom});
}

}  // namespace
