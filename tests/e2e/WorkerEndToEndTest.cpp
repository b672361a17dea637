// The Worker level (LevelKey Woker) played from the lobby tile to the finish screen through its
// walkthroughs, on the real game: both answers to the golden-hammer offer with their bandage and
// ending, the layout against the screen's bands, and Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Worker/Step4Hammer.h"
#include "game/levels/Worker/Tweezers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;

namespace {

const std::string kSkeleton = "~/Companion/Character/Skeleton/";

// Each test starts from the level key spelled "Woker", the same spelling LevelKey::Woker and the
// "woker/" sound names use; "Worker" appears only in the C++ namespace and the include paths, so
// the two cannot be swapped.
class WorkerEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Woker"); }
};

TEST_F(WorkerEndToEnd, BothHammerAnswersReachTheFinishScreen) {
    // One row ties an answer to everything that must follow from it. The bandage and crane names
    // are looked up in the player's list of started animations, while the finale is read from the
    // track still playing at the end.
    struct Case {
        const char* run;
        bool clicked;
        const char* bandage;
        const char* crane;
        const char* finale;
        std::size_t hammers;  // hammer sounds: one per blow
    };
    // The order of the rows matters for the static flag checked below: accept leaves it true, so
    // the refuse run passes only if that value does not carry over.
    const std::vector<Case> cases = {
        {"accept", true, "bandage2", "crane2", "final2", 2},
        {"refuse", false, "bandage", "crane", "final", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // The null check has to be fatal because the player is built from *run on the next line.
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();

        EXPECT_EQ(Step4Hammer::IsClickAds, c.clicked);
        const auto& played = player.animations();
        // Exactly one start is demanded, so an animation that is played twice fails just like one
        // that is missing.
        for (const char* a : {c.bandage, c.crane})
            EXPECT_EQ(std::count(played.begin(), played.end(), std::string(a)), 1) << a;
        // Five needles are pulled, yet the animation may start only once: a count of 5 here would
        // mean every pick-up replays it.
        EXPECT_EQ(std::count(played.begin(), played.end(), std::string("needle1")), 1)
            << "the first pick-up only";
        auto* tweezers = Level("~/Group2/Tweezers")->GetComponent<MorviTransform::Worker::Tweezers>();
        ASSERT_NE(tweezers, nullptr);
        EXPECT_EQ(tweezers->Count(), 5);
        for (const char* tool :
             {"Group1/Scissors", "Group2/Tweezers", "Group3/Towel", "Group4/Hammer", "Group5/Bandage"})
            EXPECT_FALSE(Shown(std::string("~/") + tool)) << tool << " put away";
        // The companion handed its rectangle, with the character, to the finish screen.
        engine::Node* skeleton =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Companion/Character/Skeleton");
        // The character is searched for under the finish screen's container and not under the
        // level, since the level has handed it over by now; a null here means the hand-over did
        // not happen.
        ASSERT_NE(skeleton, nullptr);
        engine::TrackEntry current =
            skeleton->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        // An empty entry means nothing is playing on track 0, and the name could not be read from
        // it.
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), c.finale);
        // 320 is exact in binary, so plain equality is enough; 0.9 is not, so the scale below is
        // compared with a float tolerance.
        EXPECT_EQ(skeleton->Transform().anchoredPosition().y, 320);
        EXPECT_FLOAT_EQ(skeleton->Transform().localScale().x, 0.9f);
        ASSERT_NE(skeleton->Find("Blood"), nullptr);
        EXPECT_TRUE(skeleton->Find("Blood")->ActiveSelf()) << "the blood card shown with the needles out";
        // Positions are local to the EyeHome parents, so zero means the eye sits at its home's
        // origin wherever the character stands. The comparison is exact: an eye that stops only
        // close to its socket fails.
        for (const char* eye : {"EyeHomeL/EyeL", "EyeHomeR/EyeR"}) {
            engine::Node* e = skeleton->Find(eye);
            ASSERT_NE(e, nullptr) << eye;
            EXPECT_EQ(e->Transform().localPosition().x, 0.0f) << eye << " back in its socket";
            EXPECT_EQ(e->Transform().localPosition().y, 0.0f) << eye;
        }
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Woker);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f) << "paused for the final";
        EXPECT_EQ(PlaysOf("woker/Hammer").size(), c.hammers);
        EXPECT_EQ(PlaysOf("woker/Final").size(), 1u);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Each row gives a slot, its tool, the part of the tool that counts and the targets. Only the
// accept run is walked, with the slots in playing order from 0 to 4.
TEST_F(WorkerEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = kSkeleton;
    // Each case 2 s after its slot's tap: zoomed in, the tweezers slid to their place.
    ExpectStepsReachable("accept",
                         {
                             {0, "~/Group1/Scissors", "~/Group1/Scissors/Blades", {k + "Rope"}},
                             {1,
                              "~/Group2/Tweezers",
                              "~/Group2/Tweezers/Tip",
                              {k + "Needle1", k + "Needle2", k + "Needle3", k + "Needle4", k + "Needle5"}},
                             {2, "~/Group3/Towel", "", {k + "Face"}},
                             {3, "~/Group4/Hammer", "~/Group4/Hammer/Head", {k + "Bump1", k + "Bump2"}},
                             {4, "~/Group5/Bandage", "", {k + "Wound"}},
                         },
                         0, 2.0);
}

// Only the accept run is left early here; the refuse branch is covered by the full play-through
// alone.
TEST_F(WorkerEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "woker/", 45, PressMoments::FirstAndLast});
}

}  // namespace
