// The Huggy monster level played from its lobby tile through the judge to the finish screen, by
// its walkthroughs on the real game; left through Home at random moments of each step; and the
// level's own data checked where it can be wrong: where its tools and targets sit, and the right
// eye's second chance linked to the right eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkStep;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class HuggyEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Hugiee"); }

    // The picture a slot of the monster shows now ("" for none).
    std::string SlotSprite(const std::string& slot) const {
        engine::SkeletonView* view = Character();
        if (!view || !view->Skeleton().Data()) return "<no monster>";
        int index = view->Skeleton().Data()->FindSlot(slot);
        if (index < 0) return "<no slot " + slot + ">";
        const engine::AttachmentData* a = view->Skeleton().ShownAttachment(static_cast<std::size_t>(index));
        return a ? a->sprite : "";
    }
};

// The bad run with the second chance watched instead of refused: the right eye is healed late.
WalkRun SecondChanceWatched(const WalkRun& bad) {
    WalkRun run = bad;
    run.name = "second chance watched";
    int offers = 0;
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        if (run.steps[i].kind != WalkStep::Kind::Offer || ++offers != 2) continue;
        run.steps[i].accept = true;
        WalkStep tap;
        tap.kind = WalkStep::Kind::Tap;
        tap.path = "~/Monster/EyeDrops/Right2";
        run.steps.insert(run.steps.begin() + static_cast<std::ptrdiff_t>(i) + 1, tap);
        break;
    }
    run.expect.animations = {"eyedrop1", "eyedrops3", "head", "candy", "transformer"};
    run.expect.absent = {"eyedrop2"};
    return run;
}

TEST_F(HuggyEndToEnd, EachRunIsJudgedAndReachesTheFinishScreen) {
    struct Case {
        std::string run;
        int minScore, maxScore;  // Perfect 100, Nice 90-99, Bad 80-89
        std::vector<std::string> offers;
        bool teeth;            // the new teeth were watched
        const char* skin;      // "ad" once the right eye is healed
        const char* rightEye;  // the right eye's picture at the end
    };
    const std::string eye = "huggy/offer_eye", teeth = "huggy/offer_teeth";
    const std::vector<Case> cases = {
        {"perfect", 100, 100, {eye, teeth}, true, "ad", "huggy/eye_ad"},
        {"nice", 90, 99, {eye, teeth}, false, "ad", "huggy/eye_ad"},
        {"bad", 80, 89, {eye, eye, teeth}, true, "", "huggy/eye_bad"},
        {"second chance watched", 100, 100, {eye, eye, teeth}, true, "ad", "huggy/eye_ad"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (!first) Reboot();
        first = false;
        const WalkRun* found = walkthrough.FindRun(c.run == "second chance watched" ? "bad" : c.run);
        ASSERT_NE(found, nullptr);
        const WalkRun run = c.run == "second chance watched" ? SecondChanceWatched(*found) : *found;
        WalkthroughPlayer player(walkthrough, run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();

        EXPECT_EQ(w.offers, c.offers);
        ASSERT_TRUE(w.judged) << "the judge never showed";
        const int score = w.score;
        EXPECT_GE(score, c.minScore);
        EXPECT_LE(score, c.maxScore);
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);

        // What the finish screen shows of the monster: everything cut off, the lips painted, the
        // bolt driven in, the fur repainted; the teeth and the right eye as the offers went.
        for (const char* gone : {"~/Monster/Hair1", "~/Monster/Hair2", "~/Monster/Necklace", "~/Monster/Lips",
                                 "~/Tools/Scissors", "~/Tools/Candy", "~/Effects/ScissorsCut"})
            EXPECT_FALSE(Shown(gone)) << gone;
        EXPECT_EQ(Shown("~/Monster/Teeth"), c.teeth);
        EXPECT_EQ(Character()->Skeleton().SkinName(), c.skin);
        EXPECT_EQ(SlotSprite("eyeR"), c.rightEye);
        EXPECT_NE(SlotSprite("eyeL"), "huggy/eye_bad");
        EXPECT_EQ(SlotSprite("lips"), "huggy/lips_good");
        EXPECT_EQ(SlotSprite("bolt"), "");
        EXPECT_EQ(SlotSprite("torso"), "huggy/torso_new");
        EXPECT_EQ(SlotSprite("head"), "huggy/head_new");
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Everything the player drags, taps or drags to lies on the screen, clear of the tool bar (the
// bottom 260) and of the progress bar and buttons (the top 180), at the moment it is used.
TEST_F(HuggyEndToEnd, ToolsAndTargetsSitClearOfTheBars) {
    const WalkRun* run = walkthrough.FindRun("perfect");
    ASSERT_NE(run, nullptr);
    const std::vector<std::string> used = {"~/Tools/Scissors",
                                           "~/Monster/Targets/Target1",
                                           "~/Monster/Targets/Target2",
                                           "~/Monster/Targets/Target3",
                                           "~/Monster/EyeDrops/Left",
                                           "~/Monster/EyeDrops/LeftDrop",
                                           "~/Monster/EyeDrops/Right",
                                           "~/Monster/EyeDrops/RightDrop",
                                           "~/Tools/Candy",
                                           "~/Monster/Lips",
                                           "~/Monster/Teeth"};
    std::vector<std::string> seen;
    WalkthroughPlayer player(walkthrough, *run);
    while (player.Frame()) {
        // Checked at rest: the monster slid in, nothing scaled (the scissors grow, bottles punch).
        Node* monster = Level("~/Monster");
        if (!monster || monster->GetComponent<engine::RectTransform>()->anchoredPosition().y != 40) continue;
        for (const std::string& path : used) {
            Node* n = Level(path);
            if (!n || !n->ActiveInHierarchy()) continue;
            const engine::Rect r = n->GetComponent<engine::RectTransform>()->WorldBounds();
            if (r.width < 1 || std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
            if (std::abs(n->GetComponent<engine::RectTransform>()->localScale().x - 1) > 0.001f) continue;
            seen.push_back(path);
            SCOPED_TRACE(path);
            EXPECT_GE(r.xMin(), 0);
            EXPECT_LE(r.xMax(), 1080);
            EXPECT_GE(r.yMin(), 260);
            EXPECT_LE(r.yMax(), 1740);
        }
    }
    ASSERT_TRUE(player.passed()) << player.error();
    EXPECT_EQ(seen.size(), used.size());
}

// The perfect run, and the bad run for the second chance's own offer. Every clip of the level
// is an "audio/" one.
TEST_F(HuggyEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    for (const char* run : {"perfect", "bad"}) {
        ExpectHomeAtRandomMomentsLeavesCleanly({run, 20261227u, 6, "audio/", 45, PressMoments::Every});
        Reboot();
    }
}

}  // namespace
