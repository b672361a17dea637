// The Jumbo monster level played from its lobby tile through the judge to the finish screen, on
// the real game (Init -> Loading -> Game), with its walkthroughs; the layout of its tools and
// targets at the moment each interactive step begins; and leaving it through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LevelController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

const char* const kSteps[] = {"Towel1",   "Towel2", "Crowbar", "DrawMouth",
                              "PutMouth", "Spoon",  "WoodLog", "Towel3"};

class JumboEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Jumboo"); }

    static GrellTransformStepController* StepOf(const std::string& name) {
        Node* n = Level("~/Steps/" + name);
        return n ? n->GetComponent<GrellTransformStepController>() : nullptr;
    }
    struct Box {
        float xMin, yMin, xMax, yMax;
    };
    static Box WorldBox(const std::string& path) {
        Node* n = Level(path);
        auto* rt = n ? n->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) return {0, 0, 0, 0};
        auto c = rt->GetWorldCorners();
        Box b{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const auto& p : c) {
            b.xMin = std::min(b.xMin, p.x);
            b.yMin = std::min(b.yMin, p.y);
            b.xMax = std::max(b.xMax, p.x);
            b.yMax = std::max(b.yMax, p.y);
        }
        return b;
    }
};

// ---- every run, through the judge ---------------------------------------------------------------

TEST_F(JumboEndToEnd, EveryRunIsJudgedAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        int scoreMin, scoreMax;
        std::vector<std::string> failed;  // steps left unsuccessful
        std::vector<std::string> offers;  // the offer pictures, in order
        bool newMouth;                    // the mouth offer was played
        bool muddy;                       // the body card is still shown, half clean
    };
    const std::string towel = "jumbo/offer_towel", mouth = "jumbo/offer_mouth";
    const std::vector<Case> cases = {
        {"perfect", JudgeType::Perfect, 100, 100, {}, {towel, mouth}, true, false},
        {"nice", JudgeType::Nice, 90, 99, {"PutMouth"}, {towel, mouth}, false, false},
        {"bad", JudgeType::Bad, 80, 89, {"Towel2", "Towel3"}, {towel, mouth, towel}, true, true},
        // The second chance played marks the refused towel step done as well.
        {"second-chance", JudgeType::Perfect, 100, 100, {}, {towel, mouth, towel}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, c.offers);
        ASSERT_TRUE(end.watched.judged) << "the judge never showed";
        EXPECT_EQ(end.watched.judge, c.judge);
        const int score = end.watched.score;
        EXPECT_GE(score, c.scoreMin);
        EXPECT_LE(score, c.scoreMax);
        for (const char* name : kSteps) {
            GrellTransformStepController* step = StepOf(name);
            ASSERT_NE(step, nullptr) << name;
            const bool shouldFail = std::find(c.failed.begin(), c.failed.end(), name) != c.failed.end();
            EXPECT_EQ(step->IsSuccess, !shouldFail) << name;
        }

        // What the player sees at the end: the mouth that was earned, the mud that is left.
        EXPECT_FALSE(Shown("~/Monster/OldMouth"));
        EXPECT_EQ(Shown("~/Monster/NewMouth"), c.newMouth);
        EXPECT_EQ(Shown("~/Monster/MouthLine"), !c.newMouth);
        EXPECT_FALSE(Shown("~/Monster/MouthGuide"));
        EXPECT_EQ(Shown("~/Monster/Dirt"), c.muddy);
        if (c.muddy) {
            float p = Level("~/Monster/Dirt")->GetComponent<engine::ScratchSurface>()->Progress();
            EXPECT_GE(p, 0.5f);
            EXPECT_LT(p, 0.95f);
        }
        for (const char* tool : {"Towel1", "Towel2", "Towel3", "Pencil", "CrowBar"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool;
        for (const char* hand : {"TowelHand1", "TowelHand2", "TowelHand3", "CrowbarHand", "PencilHand"})
            EXPECT_FALSE(Shown(std::string("~/Hands/") + hand)) << hand;

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenLevelSelection>()->isShowing);
        Node* level = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Jumboo);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// ---- layout -------------------------------------------------------------------------------------

// When an interactive step begins (its tutorial hand shows), its tool and its target lie on screen,
// clear of the tool bar (bottom 260) and of the progress bar and buttons (top 180), and the tool
// does not rest on its target.
TEST_F(JumboEndToEnd, ToolsAndTargetsLieClearOfTheBarsWhenTheirStepBegins) {
    struct Row {
        const char* run;
        const char* hand;
        const char* tool;
        const char* target;
    };
    const std::vector<Row> rows = {
        {"perfect", "~/Hands/TowelHand1", "~/Tools/Towel1", "~/Monster/Dirt"},
        {"perfect", "~/Hands/TowelHand2", "~/Tools/Towel2", "~/Monster/Dirt"},
        {"perfect", "~/Hands/CrowbarHand", "~/Tools/CrowBar", "~/Monster/OldMouth"},
        {"perfect", "~/Hands/PencilHand", "~/Tools/Pencil", "~/Monster/MouthLine"},
        {"second-chance", "~/Hands/TowelHand3", "~/Tools/Towel3", "~/Monster/Dirt"},
    };
    auto inside = [](const Box& b) {
        return b.xMin >= 0 && b.xMax <= 1080 && b.yMin >= 260 && b.yMax <= 1740;
    };
    auto overlap = [](const Box& a, const Box& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    for (const char* runName : {"perfect", "second-chance"}) {
        SCOPED_TRACE(runName);
        if (std::string(runName) != "perfect") Reboot();
        WalkthroughPlayer player(walkthrough, *walkthrough.FindRun(runName));
        std::vector<bool> seen(rows.size(), false);
        while (player.Frame())
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Row& r = rows[i];
                if (seen[i] || std::string(r.run) != runName || !Shown(r.hand)) continue;
                seen[i] = true;
                SCOPED_TRACE(r.hand);
                ASSERT_TRUE(Shown(r.tool));
                ASSERT_TRUE(Shown(r.target));
                Box tool = WorldBox(r.tool), target = WorldBox(r.target);
                EXPECT_TRUE(inside(tool))
                    << tool.xMin << "," << tool.yMin << " .. " << tool.xMax << "," << tool.yMax;
                EXPECT_TRUE(inside(target))
                    << target.xMin << "," << target.yMin << " .. " << target.xMax << "," << target.yMax;
                EXPECT_FALSE(overlap(tool, target));
            }
        ASSERT_TRUE(player.passed()) << player.error();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (std::string(rows[i].run) == runName) EXPECT_TRUE(seen[i]) << rows[i].hand << " never showed";
    }
}

// ---- leaving the level --------------------------------------------------------------------------

// Every clip of this level is an "audio/" clip; the lobby plays none of them on its own.
TEST_F(JumboEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly({"perfect", 20261227u, 6, "audio/"});
    // The second chance is played only when its towel offer was refused.
    ExpectHomeAtRandomMomentsLeavesCleanly({"second-chance", 7u, 6, "audio/"});
}

}  // namespace
