// The Cameraman level played from its lobby tile through the judge to the finish screen, one run
// per verdict, and left through Home at random moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/screens/FinishScreen.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class CameramanEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("MonsterSB"); }
};

TEST_F(CameramanEndToEnd, EachRunIsJudgedByItsRefusalsAndReachesTheFinishScreen) {
    struct Case {
        const char* run;
        JudgeType judge;
        int minScore, maxScore;
        bool burnt;       // the burn watched: vest and toilet gone, the suit on
        bool cameraHead;  // the camera head watched
    };
    const std::vector<Case> cases = {
        {"perfect", JudgeType::Perfect, 100, 100, true, true},
        {"nice", JudgeType::Nice, 90, 99, false, true},
        {"bad", JudgeType::Bad, 80, 89, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        ASSERT_TRUE(end.passed);
        EXPECT_TRUE(end.watched.judged);
        EXPECT_EQ(end.watched.judge, c.judge);
        EXPECT_GE(end.watched.score, c.minScore);
        EXPECT_LE(end.watched.score, c.maxScore);
        EXPECT_EQ(end.watched.offers,
                  (std::vector<std::string>{"cameraman/offer_fire", "cameraman/offer_camera"}));
        EXPECT_TRUE(end.watched.progressShown) << "the plank, drill and turn steps fill the bar";

        // The finish screen holds the whole level; what shows of it depends on the answers.
        Node* root = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->IsChildOf(&Screen<FinishScreen>()->GetNode()));
        EXPECT_EQ(Shown("~/Monster/Vest"), !c.burnt);
        EXPECT_EQ(Shown("~/Monster/Toilet"), !c.burnt);
        EXPECT_EQ(Shown("~/Monster/CameraHead"), c.cameraHead);

        // The tool steps left nothing behind: every tank chunk fell out of view, the lid is gone,
        // the toilet stands exactly upside down where the vest step put it.
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            Node* part = Level("~/Monster/DroppedParts/Part" + std::to_string(i));
            ASSERT_NE(part, nullptr) << "the chunk did not fall";
            EXPECT_FALSE(part->ActiveInHierarchy());
        }
        EXPECT_FALSE(Shown("~/Monster/Toilet/Lid"));
        EXPECT_FALSE(Shown("~/Tools/Drill"));
        EXPECT_FALSE(Shown("~/Tools/RotateButton"));
        Node* toilet = Level("~/Monster/Toilet");
        ASSERT_NE(toilet, nullptr);
        const engine::RectTransform& rt = toilet->Transform();
        EXPECT_FLOAT_EQ(rt.rawEulerAngles().z, 180);
        EXPECT_NEAR(rt.anchoredPosition().y, -735, 0.01);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    }
}

TEST_F(CameramanEndToEnd, HomeAtRandomMomentsOfEachStepLeavesNothingRunning) {
    LeaveCase c;
    c.run = "perfect";
    c.seed = 5;
    c.clipPrefix = "audio/Cameraman";
    c.presses = PressMoments::FirstAndLast;
    c.stepStarts = LevelStepStarts("perfect");
    ASSERT_EQ(c.stepStarts.size(), 6u);  // four tool slots and two offers
    ExpectHomeAtRandomMomentsLeavesCleanly(c);
}

}  // namespace
