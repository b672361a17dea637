// The MrTomato monster level played from its lobby tile through the judge to the finish screen on
// the real game, the places of its tools and targets, and leaving it through Home at random
// moments of every step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/monster/LevelController.h"
#include "game/framework/ui/Helpers.h"
#include "game/shell/flow/JudgeType.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class MrTomatoEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Tumatu"); }

    static float Alpha(const std::string& path) {
        Node* n = Level(path);
        auto* group = n ? n->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && n->ActiveInHierarchy() ? group->alpha() : 0.0f;
    }
};

// ---- the runs through the judge ----------------------------------------------------------------

TEST_F(MrTomatoEndToEnd, EveryRunIsJudgedAndEndsOnTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        std::vector<std::string> offers;  // the offer pictures, in order
        bool rightEyeHealed;              // the skin "ad" and the healed right eye
    };
    const std::string eye = "mrtomato/offer_eye_drops", balloon = "mrtomato/offer_balloon";
    const std::vector<Case> cases = {
        // A healed right eye settles its second chance: the level skips it without an offer.
        {"perfect", JudgeType::Perfect, {eye, balloon}, true},
        {"nice", JudgeType::Nice, {eye, balloon}, true},
        {"bad", JudgeType::Bad, {eye, eye, balloon}, false},
        // The second chance marks the right eye done as well: nothing counts as failed.
        {"second-chance", JudgeType::Perfect, {eye, eye, balloon}, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (!first) Reboot();
        first = false;
        const autoplay::WalkRun* run = walkthrough.FindRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();

        EXPECT_TRUE(w.judged);
        EXPECT_EQ(w.judge, c.judge);
        const int score = w.score;
        const int minScore = c.judge == JudgeType::Perfect ? 100 : c.judge == JudgeType::Nice ? 90 : 80;
        EXPECT_GE(score, minScore);
        EXPECT_LE(score, minScore == 100 ? 100 : minScore + 9);
        EXPECT_EQ(w.offers, c.offers);

        EXPECT_EQ(MonsterLevel()->CurrentState(), GrellTransform::LevelState::Finish);
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_EQ(WalkthroughPlayer::LevelRoot()->Parent(),
                  &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(Character()->Skeleton().SkinName() == "ad", c.rightEyeHealed);
        EXPECT_EQ(Alpha("~/Monster/RightEyeHealed"), c.rightEyeHealed ? 1.0f : 0.0f);
        EXPECT_EQ(Alpha("~/Monster/LeftEyeHealed"), 1.0f);
        EXPECT_EQ(Alpha("~/Monster/MessyTop"), 0.0f);
        EXPECT_TRUE(Level("~/Monster/Hair")->ActiveInHierarchy());
        EXPECT_FALSE(Level("~/Monster/Glasses")->ActiveInHierarchy());
        EXPECT_FALSE(Level("~/Monster/PaleBody")->ActiveInHierarchy());
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// ---- the places of tools and targets -----------------------------------------------------------

TEST_F(MrTomatoEndToEnd, ToolsAndTargetsLieInThePlayAreaAndApartAtRest) {
    // Up to the first slot tap: the monster has risen into place.
    PlayPrefix("perfect", 3);
    // Between the tool bar (260) and the top band of Home, Settings and the progress bar (1740).
    const char* inUse[] = {
        "~/Controls/Chili1",     "~/Controls/Chili2",          "~/Controls/Chili3",  "~/Monster/Mouth",
        "~/Controls/HoldButton", "~/Monster/GlassesTarget",    "~/Monster/Glasses",  "~/Monster/LeftBottle",
        "~/Monster/RightBottle", "~/Monster/RightBottleAgain", "~/Controls/Trimmer", "~/Monster/MessyTop",
        "~/Monster/Hair"};
    for (const char* path : inUse) {
        SCOPED_TRACE(path);
        Node* n = Level(path);
        ASSERT_NE(n, nullptr);
        engine::Rect r = n->Transform().WorldBounds();
        EXPECT_GE(r.xMin(), 0);
        EXPECT_LE(r.xMax(), 1080);
        EXPECT_GE(r.yMin(), 260);
        EXPECT_LE(r.yMax(), 1740);
    }
    // A chili resting over the mouth would be eaten by any drop; a trimmer resting on the messy
    // top would shave on its first drag event, wherever it went.
    auto* mouth = &Level("~/Monster/Mouth")->Transform();
    for (const char* chili : {"~/Controls/Chili1", "~/Controls/Chili2", "~/Controls/Chili3"})
        EXPECT_FALSE(Helpers::CheckRectsOverlapping(&Level(chili)->Transform(), mouth)) << chili;
    EXPECT_FALSE(Helpers::CheckIsPivotInside(&Level("~/Controls/Trimmer/TrimZone")->Transform(),
                                             &Level("~/Monster/MessyTop")->Transform()));
    // The glasses are pulled straight up to their target.
    EXPECT_GT(Level("~/Monster/GlassesTarget")->Transform().WorldBounds().center().y,
              Level("~/Monster/Glasses")->Transform().WorldBounds().center().y);
    ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
}

// ---- leaving through Home ----------------------------------------------------------------------

TEST_F(MrTomatoEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The bad run plays every step, the right eye's second chance included (its offer is refused).
    // The level plays only the audio manager's clips ("audio/"), its own and the shared eye-drop
    // and sparkle sounds alike; none may come after leaving.
    ExpectHomeAtRandomMomentsLeavesCleanly({"bad", 20261227u, 6, "audio/"});
    ExpectHomeAtRandomMomentsLeavesCleanly({"second-chance", 20261228u, 6, "audio/"});
}

}  // namespace
