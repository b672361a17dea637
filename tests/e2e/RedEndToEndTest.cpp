// The Red level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "game/levels/Red/PastryBag.h"
#include "game/levels/Red/Step2Controller.h"
#include "game/levels/Red/Step4Controller.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Plays the level once for each answer to the claw offer and checks that the answer carries
// through to the end. A callback watches, during play, the things that leave no trace afterwards,
// namely when the right peg and the right eye are visible. Once the run has passed, the step
// components, the animation list and the recorded sounds are compared with what that answer should
// produce.
class RedEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Red"); }
};

TEST_F(RedEndToEnd, BothClawAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* rope;
        const char* finale;
    };
    const std::vector<Case> cases = {
        {"accept", true, "rope2", "final2"},
        {"refuse", false, "rope", "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        // The right peg never shows before the first peg's chain ("hanging_clip2") has ended, and
        // the right eye shows during the cream step only when the claw ad was watched.
        bool rightPegEarly = false, rightEyeSeen = false;
        const Watched w = PlayWatching(player, [&] {
            if (Node* peg = Level("~/Tools/RightPeg"); peg && peg->ActiveInHierarchy()) {
                const auto& played = player.animations();
                // "idle3" in the played list stands for the end of the first peg's chain. A peg
                // visible while that name is still absent is too early.
                if (std::find(played.begin(), played.end(), "idle3") == played.end()) rightPegEarly = true;
            }
            // No step is tested here, so in the refuse run the eye must stay hidden from start to
            // finish. ActiveInHierarchy also counts a hidden parent as hidden.
            if (Node* eye = Level("~/Character/Skeleton/Eyes/RightEyeHolder/RightEye");
                eye && eye->ActiveInHierarchy())
                rightEyeSeen = true;
        });
        ASSERT_TRUE(player.passed()) << player.error();

        EXPECT_EQ(w.offers, (std::vector<std::string>{"red/offer_claw"}));
        EXPECT_FALSE(w.progressShown);
        EXPECT_FALSE(rightPegEarly);
        EXPECT_EQ(rightEyeSeen, c.watched);
        // Fetched after the run, so the values read below are the final ones.
        auto* step4 = Level("~/Steps/Step4")->GetComponent<MorviTransform::Red::Step4Controller>();
        auto* step2 = Level("~/Steps/Step2")->GetComponent<MorviTransform::Red::Step2Controller>();
        auto* bag = Level("~/Tools/PastryBag")->GetComponent<MorviTransform::Red::PastryBag>();
        ASSERT_NE(step4, nullptr);
        ASSERT_NE(step2, nullptr);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(step4->IsWatchedAds(), c.watched);
        EXPECT_EQ(step2->PegAttached(), 2);
        // Agrees with the five "red/Pastry" plays counted below.
        EXPECT_EQ(bag->CurrentTargetIndex(), 5);
        EXPECT_FALSE(Level("~/Tools/PastryBag")->ActiveInHierarchy());
        const auto& played = player.animations();
        EXPECT_EQ(std::count(played.begin(), played.end(), c.rope), 1);
        // "crane2" belongs to the watched ad alone, which is why "red/Crane" sounds twice in that
        // run and once after a refusal.
        EXPECT_EQ(std::count(played.begin(), played.end(), "crane2"), c.watched ? 1 : 0);
        EXPECT_EQ(CurrentAnimation(), c.finale);

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Red);
        // The final sound loops on the level's own source, so it goes on under the finish screen
        // while the music is at volume 0.
        engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->clip().name(), "red/Final");
        EXPECT_TRUE(sound->loop());
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        EXPECT_FLOAT_EQ(Level("~/Character")->Transform().localScale().x, 0.65f);
        EXPECT_EQ(PlaysOf("red/Pastry").size(), 5u);
        // Four "Peg" sounds: after the first peg's clip, and three through the long chain.
        EXPECT_EQ(PlaysOf("red/Peg").size(), 4u);
        EXPECT_EQ(PlaysOf("red/Mask").size(), 2u);
        EXPECT_EQ(PlaysOf("red/Crane").size(), c.watched ? 2u : 1u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(RedEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // Uses the "accept" run because it includes the second claw animation, "crane2", which a
    // refusal skips.
    ExpectHomeAtRandomMomentsLeavesCleanly({"accept", 20261227u, 6, "red/", 45, PressMoments::FirstAndLast});
}

}  // namespace
