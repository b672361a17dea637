// The Nabnab monster level played from the lobby tile through the judge to the finish screen
// through its walkthroughs, on the real game, plus the checks of its content that only the
// shipped template can get wrong (the second chance's wiring, the layout, the animation lengths)
// and leaving it through Home at random moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LevelController.h"
#include "game/framework/ui/Helpers.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkStep;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class NabnabEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Napnap"); }

    // Plays a run to its end, noting the offers and the verdict the judge screen opens with.
    Watched Play(const WalkRun& run) {
        WalkthroughPlayer player(walkthrough, run);
        const Watched w = PlayWatching(player);
        EXPECT_TRUE(player.passed()) << player.error();
        return w;
    }
};

// ---- the three runs -------------------------------------------------------------------------------

TEST_F(NabnabEndToEnd, EachRunIsJudgedByItsRefusedStepsAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        int minScore, maxScore;
        std::vector<std::string> offers;
        std::vector<std::string> failed;
        bool newMouth;     // the new mouth shows at the end
        bool sweaterCard;  // the old sweater's card is still over the body (colouring not finished)
    };
    const std::string pen = "nabnab/offer_pen", mouth = "nabnab/offer_mouth";
    const std::vector<Case> cases = {
        // The second stage succeeded, so its second chance is skipped without an offer.
        {"perfect", JudgeType::Perfect, 100, 100, {pen, mouth}, {}, true, false},
        {"nice", JudgeType::Nice, 90, 99, {pen, mouth}, {"Mouth"}, false, false},
        {"bad", JudgeType::Bad, 80, 89, {pen, mouth, pen}, {"Draw2", "Draw3"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        if (&c != &cases.front()) Reboot();
        const Watched o = Play(*walkthrough.FindRun(c.run));

        EXPECT_EQ(o.offers, c.offers);
        EXPECT_EQ(o.judge, c.judge);
        EXPECT_GE(o.score, c.minScore);
        EXPECT_LE(o.score, c.maxScore);
        EXPECT_EQ(FailedSteps(), c.failed);
        EXPECT_EQ(Level("~/Monster/NewMouth")->ActiveSelf(), c.newMouth);
        EXPECT_EQ(Level("~/Monster/Sweater")->ActiveSelf(), c.sweaterCard);
        EXPECT_FALSE(Level("~/Monster/TeethNormal")->ActiveSelf()) << "the filed teeth show";

        // The finish screen has adopted the level; the level's own screens are gone.
        auto* level = MonsterLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->CurrentState(), GrellTransform::LevelState::Finish);
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_TRUE(level->GetNode().IsChildOf(&Screen<FinishScreen>()->GetNode()));
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Napnap);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// ---- content -----------------------------------------------------------------------------------------

TEST_F(NabnabEndToEnd, TheLobbyTileOpensTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::Napnap, "lobby/napnap", "perfect",
                                  {"nabnab/tool_press", "nabnab/tool_pen", "nabnab/tool_file",
                                   "nabnab/tool_stamp", "nabnab/tool_popper"});
}

TEST_F(NabnabEndToEnd, TheSecondChanceFinishesTheSweaterWithItsOwnPenAndMakesTheRunPerfect) {
    // The bad run with the second chance taken: its own pen colours the rest of the card the
    // refused stage left, and both stages count as done.
    WalkRun run = *walkthrough.FindRun("bad");
    auto last = std::find_if(run.steps.rbegin(), run.steps.rend(),
                             [](const WalkStep& s) { return s.kind == WalkStep::Kind::Offer; });
    ASSERT_NE(last, run.steps.rend());
    auto offer = std::prev(last.base());
    offer->accept = true;
    WalkStep rub;
    rub.kind = WalkStep::Kind::Rub;
    rub.path = "~/Monster/Sweater";
    rub.with = "~/Tools/Pen3";
    rub.passes = 3;
    run.steps.insert(std::next(offer), rub);

    const Watched o = Play(run);
    EXPECT_EQ(o.offers.size(), 3u);
    EXPECT_EQ(o.judge, JudgeType::Perfect);
    EXPECT_TRUE(FailedSteps().empty());
    EXPECT_FALSE(Level("~/Monster/Sweater")->ActiveSelf()) << "the finished card hides";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(NabnabEndToEnd, ToolsRestClearOfTheBarsAndOfTheTargetsTheyWorkOn) {
    PlayPrefix("perfect", SlotTap("perfect", 0) + 1);  // the monster has risen into place
    struct Bounds {
        float left, right, bottom, top;
    };
    const Bounds screenBand{0, 1080, 260, 1740};  // above the tool bar, below the top buttons
    const Bounds toolRest{60, 1020, 300, 1700};
    auto inside = [](Node* n, const Bounds& b) {
        const auto c = n->Transform().GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        return c[0].x >= b.left && c[2].x <= b.right && c[0].y >= b.bottom && c[2].y <= b.top;
    };
    const std::vector<std::string> targets = {"~/Monster/Sweater", "~/Monster/TeethNormal"};
    for (const std::string& t : targets) EXPECT_TRUE(inside(Level(t), screenBand)) << t;

    struct Tool {
        const char* path;
        const char* target;
    };
    const Tool tools[] = {{"~/Tools/Pen1", "~/Monster/Sweater"},
                          {"~/Tools/Pen2", "~/Monster/Sweater"},
                          {"~/Tools/Pen3", "~/Monster/Sweater"},
                          {"~/Tools/File", "~/Monster/TeethNormal"}};
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.path);
        Node* tool = Level(t.path);
        Node* target = Level(t.target);
        EXPECT_TRUE(inside(tool, toolRest));
        // A tool resting over its target would work before the player moves it.
        EXPECT_FALSE(Helpers::CheckRectsOverlapping(&tool->Transform(), &target->Transform()));
        EXPECT_FALSE(Helpers::CheckIsPivotInside(&tool->Transform(), &target->Transform()));
    }
}

TEST_F(NabnabEndToEnd, EachTimedAnimationEndsBeforeItsStepHandsOver) {
    // The steps finish after a fixed time whatever the animation's length; an animation longer
    // than its step would be cut by the next one, and the landing moments are timed by the steps.
    PlayPrefix("perfect", 2);
    const engine::SkeletonView* monster = Character();
    ASSERT_NE(monster, nullptr);
    struct Row {
        const char* animation;
        float stepSeconds;
    };
    const Row rows[] = {{"press", 3.0f}, {"stamp", 4.5f}, {"fire_work", 3.5f}, {"change", 1.0f}};
    for (const Row& r : rows) {
        const engine::AnimationData* a = monster->FindAnimation(r.animation);
        ASSERT_NE(a, nullptr) << r.animation;
        EXPECT_LE(a->duration, r.stepSeconds) << r.animation;
        EXPECT_LE(a->LastKeyTime(), a->duration) << r.animation;
    }
}

// ---- leaving the level ------------------------------------------------------------------------------

TEST_F(NabnabEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The perfect run skips the second chance; the bad run refuses both pen offers and meets it.
    ExpectHomeAtRandomMomentsLeavesCleanly({"perfect", 20261227u, 6, "audio/Nabnab"});
    ExpectHomeAtRandomMomentsLeavesCleanly({"bad", 8u, 6, "audio/Nabnab"});
}

}  // namespace
