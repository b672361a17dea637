// The fixture monster level (tests/fixtures/monster/MonsterLevel.json), played from PlayLevel
// through the judge to the finish screen for each verdict: a step that begins at once, one on its
// tool slot, a single ad step and an ad step with its second chance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/monster/AmandaLevelController.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace {

using GrellTransform::JudgeType;

class FixtureMonsterLevelTest : public monstertest::MonsterEnv {
protected:
    // Answers the offer on the screen: an accept is the rewarded video's event (the ad layer's
    // own flow is tested with the ad screen); a refusal taps the close button once it shows.
    void Answer(bool accept) {
        UIScreenAdsTool* ads = Screen<UIScreenAdsTool>();
        ASSERT_TRUE(ads->isShowing);
        if (accept) {
            UIScreenAdsTool::OnAcceptWatchAds.Raise();
            return;
        }
        harness->StepRealSeconds(3.1);
        ASSERT_TRUE(ads->CloseButton()->GetNode().ActiveInHierarchy());
        harness->Tap(&ads->CloseButton()->GetNode());
    }
};

TEST_F(FixtureMonsterLevelTest, PlayedToTheFinishScreenForEachVerdict) {
    struct Row {
        const char* name;
        std::vector<bool> answers;  // the offers in order: stamp, mouth, (mouth again)
        JudgeType judge;
        int minScore, maxScore;
    };
    const Row rows[] = {
        {"all offers watched", {true, true}, JudgeType::Perfect, 100, 100},
        {"the stamp refused", {false, true}, JudgeType::Nice, 90, 99},
        {"the mouth refused, its second chance watched", {true, false, true}, JudgeType::Perfect, 100, 100},
        {"everything refused", {false, false, false}, JudgeType::Bad, 80, 89},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        auto* level = Start(monstertest::FixtureText("MonsterLevel.json"));
        ASSERT_NE(level, nullptr);
        ASSERT_NE(dynamic_cast<GrellTransform::AmandaLevelController*>(level), nullptr);
        harness->Logs().Clear();

        // The head blow begins at once and finishes at 2.5 s; then the overlay's 2 s.
        EXPECT_EQ(level->CurrentStepIndex(), 0);
        harness->StepRealSeconds(2.5 + 2.0 + 0.1);
        // The spoon waits for its slot.
        ASSERT_EQ(level->CurrentStepIndex(), 1);
        harness->StepSeconds(0.6);  // the bar slides in
        // The in-level screen's tap-to-start overlay goes first.
        engine::Node* overlay = Screen<UIScreenIngame>()->_startGameGO.Get();
        ASSERT_NE(overlay, nullptr);
        if (overlay->ActiveInHierarchy()) harness->Tap(overlay);
        harness->Tap(&Screen<UIScreenTools>()->ToolList()[1]->GetNode());
        ASSERT_TRUE(level->CurrentStep()->IsSuccess);
        harness->StepRealSeconds(5.0 + 2.0 + 0.1);

        for (std::size_t i = 0; i < r.answers.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
            Answer(r.answers[i]);
            // A watched step plays 1 s (the stamp 4.5 s) and hands over 2 s later; a refused one
            // 0.5 s later. A watched mouth makes the level skip its second chance (0.5 s).
            bool stamp = level->CurrentStepIndex() == 2;
            double next = r.answers[i] ? (stamp ? 4.5 : 1.0) + 2.0 : 0.5;
            if (r.answers[i] && level->CurrentStepIndex() == 3) next += 0.5;
            harness->StepRealSeconds(next + 0.1);
        }
        EXPECT_EQ(level->CurrentState(), GrellTransform::LevelState::Judge);
        EXPECT_EQ(level->GetJudgeType(), r.judge);
        ASSERT_TRUE(Screen<UIScreenJudge>()->isShowing);
        int score = Screen<UIScreenJudge>()->LastScore();
        EXPECT_GE(score, r.minScore);
        EXPECT_LE(score, r.maxScore);

        harness->StepSeconds(5.0 + 1.0 + 0.1);
        EXPECT_EQ(level->CurrentState(), GrellTransform::LevelState::Finish);
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_TRUE(level->GetNode().IsChildOf(&Screen<FinishScreen>()->GetNode()));
        // No fault on the way (the ad layer's own "=== ..." trace lines are logged at error level).
        for (const auto& t : harness->Logs().Texts(engine::LogLevel::Error))
            if (t.rfind("===", 0) != 0) ADD_FAILURE() << t;
    }
}

}  // namespace
