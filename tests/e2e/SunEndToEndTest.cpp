// The Sun level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/levels/Sun/Step5Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// The first test steps the player frame by frame, since the offer and the progress bar come and go
// during a run and could not be checked from the final state. The second leaves the pressing and
// checking to the base fixture.
class SunEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Sun"); }
};

TEST_F(SunEndToEnd, BothOfferAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool fully;  // the offer accepted: eight triangles
        const char* eye;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept", true, "Step_13_gan_eye", "Step_13"},
        {"refuse", false, "Step_13_no_ads_gan_eye", "Step_13_no_ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // The counts below are per run, 8 attach sounds and then 4, so each case needs its own
        // start: carried over, the second would count 12.
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        std::vector<std::string> offers;
        bool adsShowing = false, barShown = false;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            // An offer stays open for many frames, so its picture is recorded only on the frame
            // where isShowing turns true. A second offer would add a second entry and fail the
            // comparison below.
            if (ads->isShowing && !adsShowing) offers.push_back(ads->ItemImage()->sprite().name);
            adsShowing = ads->isShowing;
            // Latched, because the bar must be hidden again by the end of the run.
            if (Screen<UIScreenProgress>()->isShowing) barShown = true;
        }
        ASSERT_TRUE(player.passed()) << player.error();

        // One offer, after the fourth triangle; the bar showed during the shower step only.
        EXPECT_EQ(offers, (std::vector<std::string>{"sun/offer_rays"}));
        EXPECT_TRUE(barShown);
        EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
        auto* step5 = Level("~/Steps/Step5")->GetComponent<MorviTransform::Sun::Step5Controller>();
        ASSERT_NE(step5, nullptr);
        // Refused, the count stays at the four triangles attached before the offer; accepted, four
        // more bring it to 8.
        EXPECT_EQ(step5->TriangleAttachedCount(), c.fully ? 8 : 4);
        EXPECT_EQ(step5->IsCompletedFully(), c.fully);
        const auto& played = player.animations();
        // The eye animation differs by answer and must start exactly once, while the finale must
        // still be the current one.
        EXPECT_EQ(std::count(played.begin(), played.end(), c.eye), 1);
        EXPECT_EQ(CurrentAnimation(), c.finale);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Sun);
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "sun/Finish");
        EXPECT_TRUE(sound->loop());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_EQ(PlaysOf("sun/Attach").size(), c.fully ? 8u : 4u);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(SunEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261227u, 6, "sun/", 45, PressMoments::FirstAndLast});
}

}  // namespace
