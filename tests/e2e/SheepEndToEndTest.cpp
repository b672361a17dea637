// The Sheep level played from its lobby tile through the judge to the finish screen, one run per
// verdict plus the right eye repaired by its second chance, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;
using GrellTransform::JudgeType;

namespace {

class SheepEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Sheep"); }
};

TEST_F(SheepEndToEnd, EachRunIsJudgedAndTheFaceShowsTheRightEyesResult) {
    struct Case {
        const char* run;
        JudgeType judge;
        int minScore, maxScore;
        std::vector<std::string> offers;  // the offer pictures, in order
        bool rightEye;                    // the right eye magnified (first try or second chance)
        const char* face;                 // the face picture at the end ("" : no face)
    };
    const std::vector<Case> cases = {
        {"perfect", JudgeType::Perfect, 100, 100, {"offer_eye", "offer_face"}, true, "sheep/face_new"},
        {"nice", JudgeType::Nice, 90, 99, {"offer_eye", "offer_face"}, true, ""},
        {"bad", JudgeType::Bad, 80, 89, {"offer_eye", "offer_eye", "offer_face"}, false, "sheep/face_fail"},
        {"second-chance",
         JudgeType::Perfect,
         100,
         100,
         {"offer_eye", "offer_eye", "offer_face"},
         true,
         "sheep/face_new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        const Watched w = PlayWatching(player);
        ASSERT_TRUE(player.passed()) << player.error();
        std::vector<std::string> offers;
        for (const std::string& o : w.offers) offers.push_back(UIScreenAdsTool::PictureName(o));
        EXPECT_EQ(offers, c.offers);
        EXPECT_TRUE(w.judged);
        EXPECT_EQ(w.judge, c.judge);
        EXPECT_GE(w.score, c.minScore);
        EXPECT_LE(w.score, c.maxScore);
        EXPECT_FALSE(w.progressShown) << "no Sheep step writes the bar";

        Node* root = WalkthroughPlayer::LevelRoot();
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->IsChildOf(&Screen<FinishScreen>()->GetNode()));
        EXPECT_EQ(Shown("~/Monster/RightEye/Big"), c.rightEye);
        EXPECT_EQ(Character()->Skeleton().SkinName() == "big_eye", c.rightEye);
        EXPECT_TRUE(Shown("~/Monster/LeftEye/Big"));
        EXPECT_FALSE(Shown("~/Monster/LeftEyeOld"));
        EXPECT_FALSE(Shown("~/Monster/RightEyeOld"));
        EXPECT_EQ(Shown("~/Monster/Face"), c.face[0] != '\0');
        if (c.face[0] != '\0') {
            auto* face = Level("~/Monster/Face")->GetComponent<engine::Image>();
            EXPECT_EQ(face->sprite().name, c.face);
        }
        // Nothing of the tools is left over the finished monster, and the lightning is out.
        for (const char* tool : {"Carrot", "GlassLeft", "GlassRight", "GlassRightAgain"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool;
        EXPECT_FALSE(Shown("~/Monster/Ears/LeftEarTarget"));
        EXPECT_FALSE(Shown("~/Monster/Ears/RightEarTarget"));
        EXPECT_FLOAT_EQ(Level("~/Flash")->GetComponent<engine::CanvasGroup>()->alpha(), 0);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
    }
}

TEST_F(SheepEndToEnd, HomeAtRandomMomentsOfEachStepLeavesNothingRunning) {
    // The run with every step played, the second chance included.
    LeaveCase c;
    c.run = "second-chance";
    c.seed = 11;
    c.clipPrefix = "audio/Sheep";
    c.presses = PressMoments::FirstAndLast;
    c.stepStarts = LevelStepStarts("second-chance");
    ASSERT_EQ(c.stepStarts.size(), 8u);  // five tool slots and three offers
    ExpectHomeAtRandomMomentsLeavesCleanly(c);
}

}  // namespace
