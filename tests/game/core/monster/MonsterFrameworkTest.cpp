// The monster-level framework on the real screens: the step base, the state machine, the start of
// a step by its type, the hand-over, the judge and the finish.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/popups/RateUs.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/StepCompleteFx.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace {

using GrellTransform::JudgeType;
using GrellTransform::LevelState;
using monstertest::RecordingStep;
using monstertest::StepSpec;
using State = UIItemTool::ToolState;
// Waits below are padded by a few of these, so that an event due exactly at the end of a delay
// falls clearly before or after the check.
constexpr double kFrame = 1.0 / 60;

// ---- the step base, on a bare scene ------------------------------------------------------------

class StepBaseTest : public ::testing::Test {
protected:
    // No lobby is booted and no template is registered: the steps of these tests are attached by
    // hand to a bare canvas.
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
    }
    // No template fills the fields here, so StepIndex is set by hand. It is the number the step
    // later reports through OnStepFinish and the one RecordingStep files its records under.
    RecordingStep* NewStep(int index) {
        auto* s = canvas->CreateChild("Step" + std::to_string(index))->AddComponent<RecordingStep>();
        s->StepIndex = index;
        return s;
    }
    std::unique_ptr<support::GameHarness> harness;
    engine::Node* canvas = nullptr;
};

TEST_F(StepBaseTest, ProgressIsCappedAt100WithNoLowerBoundAndRaisedOnEveryWrite) {
    RecordingStep* step = NewStep(0);
    std::vector<float> raised;
    // The event is static and the lambda holds a reference to the local vector, so the token is
    // kept to unhook it at the end.
    auto token =
        GrellTransformStepController::OnUpdateStepProgress.Add([&](float p) { raised.push_back(p); });
    struct Row {
        float write, stored;
    };
    // 150 is cut to 100 while -5 is stored as it is. Each expected value is compared with both the
    // stored progress and the last event, so listeners must receive the capped number, not the one
    // written.
    for (Row r : {Row{150, 100}, Row{-5, -5}, Row{42.5f, 42.5f}, Row{42.5f, 42.5f}, Row{100, 100}}) {
        step->SetProgress(r.write);
        EXPECT_FLOAT_EQ(step->Progress(), r.stored) << r.write;
        // Calling back() on an empty vector is undefined, so a write that raised nothing has to
        // stop the test here.
        ASSERT_FALSE(raised.empty());
        EXPECT_FLOAT_EQ(raised.back(), r.stored) << r.write;
    }
    EXPECT_EQ(raised.size(), 5u);  // the same value written twice is reported twice
    GrellTransformStepController::OnUpdateStepProgress.Remove(token);
}

TEST_F(StepBaseTest, EachEndingRaisesOnStepFinishWithItsIndexAndOverlayFlag) {
    struct Row {
        const char* name;
        // Takes the base type, yet Begin, Skip and Finish are virtual, so the calls still reach
        // the overrides in RecordingStep that keep the records.
        void (*run)(GrellTransformStepController&);
        bool presetSuccess;
        // fxArg is the second argument expected from OnStepFinish, the request for the success
        // overlay; success is the value IsSuccess must have afterwards. The two differ when a
        // settled step is skipped: it counts as a success but asks for no overlay.
        bool fxArg, success;
    };
    const Row rows[] = {
        {"begin then finish",
         [](GrellTransformStepController& s) {
             s.Begin();
             s.Finish();
         },
         false, true, true},
        {"fail", [](GrellTransformStepController& s) { s.SetFail(); }, false, false, false},
        {"fail after begin",
         [](GrellTransformStepController& s) {
             s.Begin();
             s.SetFail();
         },
         false, false, false},
        {"skip of a settled step", [](GrellTransformStepController& s) { s.Skip(); }, true, false, true},
        {"skip of an open step", [](GrellTransformStepController& s) { s.Skip(); }, false, false, false},
    };
    // Each row takes the next index because the records are shared by all RecordingSteps. Counting
    // "finish" for one index then sees that row alone.
    int index = 3;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RecordingStep* step = NewStep(index);
        step->IsSuccess = r.presetSuccess;
        std::vector<std::pair<int, bool>> heard;
        auto token = GrellTransformStepController::OnStepFinish.Add([&](int i, bool fx) {
            heard.push_back({i, fx});
        });
        r.run(*step);
        // Unhooked before the first ASSERT, which could leave the function while the event still
        // pointed at the vector of this row.
        GrellTransformStepController::OnStepFinish.Remove(token);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, index);
        EXPECT_EQ(heard[0].second, r.fxArg);
        EXPECT_EQ(step->IsSuccess, r.success);
        EXPECT_EQ(RecordingStep::Count("finish", index), 1);  // the step's own Finish ran
        ++index;
    }
}

// The judge counts every step whose IsSuccess is false: failed and never-begun ones, not settled
// (skipped) ones.
TEST_F(StepBaseTest, JudgeByTheNumberOfUnsuccessfulSteps) {
    enum Kind { Played, Failed, NeverBegun, Skipped };
    struct Row {
        std::vector<Kind> steps;
        JudgeType judge;
    };
    // No unsuccessful step gives Perfect, one gives Nice, two or three give Bad. In the fifth row
    // Failed and NeverBegun make two while Skipped adds none, hence Bad.
    const Row rows[] = {
        {{Played, Played, Played, Played}, JudgeType::Perfect},
        {{Played, Skipped, Played, Skipped}, JudgeType::Perfect},
        {{Failed, Played, Played, Played}, JudgeType::Nice},
        {{Played, Played, Played, NeverBegun}, JudgeType::Nice},
        {{Failed, Played, NeverBegun, Skipped}, JudgeType::Bad},
        {{Failed, Failed, Failed, Played}, JudgeType::Bad},
    };
    int row = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(row);
        engine::Node* root = canvas->CreateChild("Level" + std::to_string(row++));
        auto* level = root->AddComponent<GrellTransform::LevelController>();
        std::vector<const engine::Object*> refs;
        for (std::size_t i = 0; i < r.steps.size(); ++i) {
            auto* s = root->CreateChild("S" + std::to_string(i))->AddComponent<RecordingStep>();
            s->StepIndex = static_cast<int>(i);
            switch (r.steps[i]) {
                case Played:
                    // Begin alone makes the step count as successful: Finish is never called here,
                    // yet a row of four Played steps must be judged Perfect.
                    s->Begin();
                    break;
                case Failed:
                    s->SetFail();
                    break;
                case Skipped:
                    // Skip leaves IsSuccess as it finds it, so the flag has to be set first. A
                    // step skipped while still open would stay false and count against the level.
                    s->IsSuccess = true;
                    s->Skip();
                    break;
                case NeverBegun:
                    break;
            }
            refs.push_back(s);
        }
        // Fills the same _steps list that a level template would give. The judge is then asked
        // directly, without playing the level, since it depends on the IsSuccess of the listed
        // steps.
        ASSERT_TRUE(coretest::SetRefList(*level, "_steps", refs));
        EXPECT_EQ(level->GetJudgeType(), r.judge);
    }
}

// ---- the level on the real screens ---------------------------------------------------------------

class MonsterFrameworkTest : public monstertest::MonsterEnv {
protected:
    // Looks the step up below the level of the last Play call, and gives null once that level is
    // gone. Tests therefore assert that Start succeeded before they use it.
    RecordingStep* S(int i) { return Step<RecordingStep>(i); }
    // The popup object may exist while hidden, so being shown is read from whether its canvas
    // group blocks raycasts.
    bool RatePopupShown() {
        RateUs* rate = UIManager::Instance()->GetPopup<RateUs>();
        return rate && rate->canvasGroup && rate->canvasGroup->blocksRaycasts();
    }
};

TEST_F(MonsterFrameworkTest, ShowcaseRaisesTheMonsterWhileTheToolBarPlaysThenStartsStepZero) {
    ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
    auto* level = Play();
    ASSERT_NE(level, nullptr);
    engine::Node* monster = level->GetNode().Find("Monster");
    EXPECT_EQ(level->CurrentState(), LevelState::Showcase);
    // The template puts the monster at y = -150; the showcase starts it 1000 units lower and
    // brings it back up.
    EXPECT_FLOAT_EQ(monster->Transform().anchoredPosition().y, -1150);
    harness->StepSeconds(0.4);  // half way: InOutExpo is at one half
    // -650 is the middle between -1150 and -150. The curve is at its steepest there, so a tiny
    // difference in time moves the monster by many units, which the margin of 30 allows for.
    EXPECT_NEAR(monster->Transform().anchoredPosition().y, -650, 30);
    harness->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(monster->Transform().anchoredPosition().y, -150);
    EXPECT_EQ(RecordingStep::Count("begin", 0), 0);
    EXPECT_FALSE(Screen<UIScreenIngame>()->isShowing);
    // 0.8 s of the 3.5 s are already spent. The extra 0.05 s is three frames, enough for the one
    // frame that step 0 waits after the showcase.
    harness->StepSeconds(kShowcase - 0.8 + 0.05);
    EXPECT_TRUE(Screen<UIScreenIngame>()->isShowing);
    EXPECT_EQ(level->CurrentState(), LevelState::Play);
    EXPECT_EQ(RecordingStep::Count("begin", 0), 1);
    EXPECT_EQ(level->CurrentStep(), S(0));
}

// What StartStep does by StepType x IsSuccess x IsHaveProgress, one frame after it is asked.
TEST_F(MonsterFrameworkTest, StartStepByTypeSuccessAndProgress) {
    struct Row {
        const char* type;
        bool success, progress;
        bool begun, skipped, adShown, slotUnlocked, progressShown;
    };
    // A settled step is skipped whatever its type. An open Tool or Ads step only unlocks its slot
    // or shows its offer and waits for the player, so its progress bar stays hidden even when
    // IsHaveProgress is true.
    const Row rows[] = {
        {"None", false, false, true, false, false, false, false},
        {"None", false, true, true, false, false, false, true},
        {"Tool", false, false, false, false, false, true, false},
        {"Tool", false, true, false, false, false, true, false},
        {"Ads", false, false, false, false, true, false, false},
        {"Ads", false, true, false, false, true, false, false},
        {"None", true, true, false, true, false, false, false},
        {"Tool", true, false, false, true, false, false, false},
        {"Ads", true, true, false, true, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + (r.success ? " settled" : " open") +
                     (r.progress ? " progress" : ""));
        // All rows run in one test body, so each needs a new harness and empty records. TearDown
        // comes first to destroy the old game before SetUp boots another.
        TearDown();
        SetUp();
        // Step 1 is the one under test, on slot 2; step 0 finishes to hand over to it.
        auto* level = Start(monstertest::RecordingLevel(
            {StepSpec{"None", 0, false, false}, StepSpec{r.type, 2, r.progress, false, r.success}, {}}));
        ASSERT_NE(level, nullptr);
        // Step 0 has its overlay switched off, so the hand-over takes 0.5 s instead of 2.
        S(0)->Finish();
        harness->StepRealSeconds(0.5);
        EXPECT_EQ(RecordingStep::Count("begin", 1), 0);  // StartStep waits one frame
        // The first frame is the one StartStep waits; the second leaves room for the hand-over
        // ending a frame late.
        harness->Step(2);
        EXPECT_EQ(level->CurrentStep(), S(1));
        EXPECT_EQ(RecordingStep::Count("begin", 1), r.begun ? 1 : 0);
        EXPECT_EQ(RecordingStep::Count("skip", 1), r.skipped ? 1 : 0);
        EXPECT_EQ(Screen<UIScreenAdsTool>()->isShowing, r.adShown);
        EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[2]->State() == State::Unlocked, r.slotUnlocked);
        // Only a Tool step makes a claim about the tool bar being visible; for the other types its
        // state is left unchecked.
        if (r.slotUnlocked) {
            EXPECT_TRUE(Screen<UIScreenTools>()->isShowing);
        }
        EXPECT_EQ(Screen<UIScreenProgress>()->isShowing, r.progressShown);
    }
}

// The delay from a step's finish to the next step's start, with the success overlay or without
// (no overlay asked, a skipped step, a refused offer); on real time, so a time scale of 0 does not
// stretch it.
TEST_F(MonsterFrameworkTest, HandOverAfterHalfASecondOrTwoWithTheOverlay) {
    enum Ending { Fx, NoFx, Skipped, Refused };
    struct Row {
        const char* name;
        Ending ending;
        float timeScale;
        // Real seconds from the end of the measured step to the begin of the next one.
        double delay;
        bool overlay, success;
    };
    const Row rows[] = {
        {"fx", Fx, 1, 2.0, true, true},
        {"no fx", NoFx, 1, 0.5, false, true},
        {"skip", Skipped, 1, 0.5, false, true},
        {"refused", Refused, 1, 0.5, false, false},
        {"fx at time scale 0", Fx, 0, 2.0, true, true},
        {"no fx at time scale 0", NoFx, 0, 0.5, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        StepSpec first;
        if (r.ending == NoFx) first.fx = false;
        // Only a step of type Ads shows the offer that this row then refuses.
        if (r.ending == Refused) first.type = "Ads";
        // A settled step 1 is skipped; its own hand-over is measured.
        int measured = r.ending == Skipped ? 1 : 0;
        std::vector<StepSpec> specs = {first, {}, {}};
        if (r.ending == Skipped) specs[1].success = true;
        auto* level = Start(monstertest::RecordingLevel(specs));
        ASSERT_NE(level, nullptr);
        if (r.ending == Skipped) {
            S(0)->Finish();
            // Step 0 still has its overlay in this row, so step 1 is reached, and skipped at once,
            // only after the 2 s hand-over.
            harness->StepRealSeconds(2.0 + 2 * kFrame);
            ASSERT_EQ(RecordingStep::Count("skip", 1), 1);
            // The overlay of step 0 is hidden by hand, so that the later check can only find one
            // raised by the skip.
            Screen<StepCompleteFx>()->OnHide();
        }
        // Changed only now that step 0 has begun, so the showcase has played at normal speed in
        // every row.
        engine::Time::SetTimeScale(r.timeScale);
        double finished = engine::Time::unscaledTime();
        if (r.ending == Refused) {
            ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
            // Raised directly in place of a tap on the refusal. The step must end unsuccessful,
            // with the offer closed and no overlay.
            UIScreenAdsTool::OnRefuseWatchAds.Raise();
            EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
        } else if (r.ending != Skipped) {
            S(0)->Finish();
        }
        EXPECT_EQ(S(measured)->IsSuccess, r.success);
        int next = measured + 1;
        if (r.ending == Skipped) {
            // The skip ran already; its hand-over started then.
            harness->StepRealSeconds(0.5 + 3 * kFrame);
            EXPECT_EQ(RecordingStep::Count("begin", next), 1);
            EXPECT_FALSE(Screen<StepCompleteFx>()->isShowing);
            continue;
        }
        EXPECT_EQ(Screen<StepCompleteFx>()->isShowing, r.overlay);
        // The start is caught between two checks, two frames before the delay ends and two frames
        // after. For 2.0 s these fall at about 1.97 s and 2.03 s.
        harness->StepRealSeconds(r.delay - 2 * kFrame);
        EXPECT_EQ(RecordingStep::Count("begin", next), 0);
        harness->StepRealSeconds(4 * kFrame);
        EXPECT_EQ(RecordingStep::Count("begin", next), 1);
        EXPECT_NEAR(engine::Time::unscaledTime() - finished, r.delay, 4 * kFrame);
        // The time scale is global, so it goes back to 1 before the next row boots and plays its
        // showcase.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(MonsterFrameworkTest, LeavingDuringTheHandOverStartsNoFurtherStep) {
    auto* level = Start(monstertest::RecordingLevel({{}, {}}));
    ASSERT_NE(level, nullptr);
    S(0)->Finish();
    // Half of the 2 s hand-over with the overlay, so the start of step 1 is still pending when the
    // level is left.
    harness->StepRealSeconds(1.0);
    LeaveToLobby();
    // Cleared after the leave, so the count at the end covers only what the pending hand-over
    // might log. The 3 s that follow run well past the moment step 1 was due.
    harness->Logs().Clear();
    harness->StepRealSeconds(3.0);
    EXPECT_FALSE(levelRef);
    EXPECT_EQ(RecordingStep::Count("begin", 1), 0);
    EXPECT_EQ(harness->Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(MonsterFrameworkTest, LeavingDuringTheShowcaseStopsItSilently) {
    ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
    ASSERT_NE(Play(), nullptr);
    harness->StepSeconds(1.0);
    LeaveToLobby();
    harness->Logs().Clear();
    // A whole showcase length after the 1 s already played, so step 0 would have begun by now if
    // the sequence had survived the level.
    harness->StepSeconds(kShowcase);
    EXPECT_FALSE(levelRef);
    EXPECT_TRUE(RecordingStep::records.empty());
    EXPECT_FALSE(Screen<UIScreenIngame>()->isShowing);
    EXPECT_EQ(harness->Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(MonsterFrameworkTest, StartStepIsBoundToTheLevel) {
    auto* level = Start(monstertest::RecordingLevel({{}, {}}));
    ASSERT_NE(level, nullptr);
    // StartStep waits one frame before it acts. The level is left with no frame in between, so the
    // wait is still open and must end with the level.
    level->StartStep(1);
    LeaveToLobby();
    harness->Step(5);
    EXPECT_EQ(RecordingStep::Count("begin", 1), 0);
}

TEST_F(MonsterFrameworkTest, AFinishOfAnotherIndexIsLoggedAndIgnored) {
    auto* level = Start(monstertest::RecordingLevel({{}, {}}));
    ASSERT_NE(level, nullptr);
    // Index 7 does not exist in this level and step 0 is current. The overlay is asked for, so
    // accepting the event by mistake would show at once on StepCompleteFx.
    GrellTransformStepController::OnStepFinish.Raise(7, true);
    EXPECT_TRUE(harness->Logs().Contains(engine::LogLevel::Error,
                                         "Index of step is different from level controller current index!"));
    EXPECT_FALSE(Screen<StepCompleteFx>()->isShowing);
    // Longer than the 2 s of the slowest hand-over, so a wrongly started one would have reached
    // step 1.
    harness->StepRealSeconds(3.0);
    EXPECT_EQ(RecordingStep::Count("begin", 1), 0);
    EXPECT_EQ(level->CurrentStep(), S(0));
}

TEST_F(MonsterFrameworkTest, AStepThatFinishesTwiceHandsOverOnce) {
    // The third step is there to expose a double advance: with only two, a second hand-over could
    // not be seen as a begin of step 2.
    auto* level = Start(monstertest::RecordingLevel({StepSpec{"None", 0, false, false}, {}, {}}));
    ASSERT_NE(level, nullptr);
    S(0)->Finish();
    S(0)->Finish();
    EXPECT_TRUE(harness->Logs().Contains(engine::LogLevel::Warn, "finished again"));
    harness->StepRealSeconds(1.0);
    EXPECT_EQ(RecordingStep::Count("begin", 1), 1);
    EXPECT_EQ(RecordingStep::Count("begin", 2), 0);
    EXPECT_EQ(level->CurrentStep(), S(1));
}

TEST_F(MonsterFrameworkTest, ToolStepBeginsOnItsOwnSlotOnly) {
    auto* level = Start(monstertest::RecordingLevel({StepSpec{"Tool", 1, true}, {}}));
    ASSERT_NE(level, nullptr);
    harness->StepSeconds(0.6);
    // Another slot's id (a stray raise): the bar hides, the tap is lost.
    UIScreenTools::OnToolClick.Raise(3);
    EXPECT_TRUE(harness->Logs().Contains(engine::LogLevel::Error, "Tool index not match!"));
    EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
    EXPECT_EQ(RecordingStep::Count("begin", 0), 0);
    // The stray id did not end the wait: step 0 is still current, so its own slot id begins it
    // even though the bar is hidden.
    UIScreenTools::OnToolClick.Raise(1);
    EXPECT_EQ(RecordingStep::Count("begin", 0), 1);
    EXPECT_TRUE(Screen<UIScreenProgress>()->isShowing);
    S(0)->Finish();
    // The slot turns Done within the Finish call, while the progress screen needs a moment more to
    // slide out.
    EXPECT_EQ(Screen<UIScreenTools>()->ToolList()[1]->State(), State::Done);
    harness->StepSeconds(0.35);  // the bar slides out
    EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
}

TEST_F(MonsterFrameworkTest, AnAdAnswerWithNoStepBeingPlayedChangesNothing) {
    ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
    auto* level = Play();
    ASSERT_NE(level, nullptr);
    harness->Step(2);
    // During the showcase no step is current yet, so both answers below have nothing to act on and
    // must neither begin nor end a step.
    ASSERT_EQ(level->CurrentStep(), nullptr);
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    EXPECT_EQ(RecordingStep::records.size(), 0u);
    // The showcase must go on undisturbed by the two answers and start step 0 once, at its usual
    // time.
    harness->StepSeconds(kShowcase + 0.05);
    EXPECT_EQ(RecordingStep::Count("begin", 0), 1);
}

TEST_F(MonsterFrameworkTest, ProgressWritesFillTheBar) {
    auto* level = Start(monstertest::RecordingLevel({StepSpec{"None", 0, true}}));
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Screen<UIScreenProgress>()->isShowing);
    // The test does not know which image is the bar, so it gathers the fill of all of them and
    // accepts a match on any one.
    auto fills = [this] {
        std::vector<float> f;
        for (engine::Image* img :
             Screen<UIScreenProgress>()->GetNode().GetComponentsInChildren<engine::Image>(true))
            f.push_back(img->fillAmount());
        return f;
    };
    auto has = [](const std::vector<float>& f, float v) {
        for (float x : f)
            if (std::fabs(x - v) < 1e-5f) return true;
        return false;
    };
    // Progress runs to 100 and fill to 1, so 40 must appear as 0.4.
    S(0)->SetProgress(40);
    EXPECT_TRUE(has(fills(), 0.4f));
    S(0)->SetProgress(150);
    EXPECT_FALSE(has(fills(), 0.4f));  // the bar reads the stored 100: full
}

// The final step's hand-over leads to the judge, the judge to the finish: the rate popup is offered
// once ever, the completion recorded, and 1 s later the finish screen adopts the level.
TEST_F(MonsterFrameworkTest, JudgeThenFinishRecordsTheLevelAndOffersTheRatePopupOnce) {
    auto* level = Start(monstertest::RecordingLevel({{}}));
    ASSERT_NE(level, nullptr);
    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    LevelConfigCollection* levels = ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>();
    int index = levels->IndexOf(levels->GetConfig(kKey));
    // Fails when the level was not found in the collection, before index + 1 is used to reach into
    // the progress list.
    ASSERT_GE(index + 1, 1);
    ASSERT_GT(user->DataSave().LevelProgress.size(), static_cast<std::size_t>(index + 1));
    // Completing a level unlocks the entry after it. It is locked by hand first, so that finding
    // it unlocked later proves the completion was recorded.
    user->DataSave().LevelProgress[index + 1].IsUnlocked = false;
    EXPECT_FALSE(engine::Prefs::HasKey("rate"));

    S(0)->Finish();
    // The final step passes through the same 2 s overlay delay as the others, and only then does
    // the judge take the place of a next step.
    harness->StepRealSeconds(2.0 + 3 * kFrame);
    EXPECT_EQ(level->CurrentState(), LevelState::Judge);
    EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
    EXPECT_TRUE(Screen<UIScreenJudge>()->isShowing);
    // The single step has begun and nothing failed it, so no step counts as unsuccessful.
    EXPECT_EQ(Screen<UIScreenJudge>()->LastScore(), 100);  // Perfect

    harness->StepSeconds(5.0);
    EXPECT_EQ(level->CurrentState(), LevelState::Finish);
    EXPECT_TRUE(engine::Prefs::HasKey("rate"));
    EXPECT_EQ(engine::Prefs::GetString("rate", "x"), "");
    EXPECT_TRUE(RatePopupShown());
    EXPECT_FALSE(Screen<UIScreenJudge>()->isShowing);
    EXPECT_TRUE(user->DataSave().LevelProgress[index + 1].IsUnlocked);
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
    // The check above found the level in Finish but its screen not yet up. One second and two
    // frames more cover the whole delay, even if Finish was entered just before that check.
    harness->StepSeconds(1.0 + 2 * kFrame);
    EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
    // The finish screen shows the level itself, moved below its own node and scaled to 0.8, rather
    // than a copy.
    EXPECT_TRUE(level->GetNode().IsChildOf(&Screen<FinishScreen>()->GetNode()));
    EXPECT_FLOAT_EQ(level->Transform().localScale().x, 0.8f);

    // A second completion in the same run: the key stays, the popup is not offered again.
    UIManager::Instance()->GetPopup<RateUs>()->OnHide();
    ASSERT_FALSE(RatePopupShown());
    // Play also points levelRef at the new level, so S(0) below finds the step of this run and not
    // that of the first.
    level = Play();
    ASSERT_NE(level, nullptr);
    harness->StepSeconds(kShowcase + 0.05);
    S(0)->Finish();
    harness->StepRealSeconds(2.0 + 3 * kFrame);
    // The waits of the first run in one go: 5 s for the judge, 1 s and two frames for the finish
    // screen.
    harness->StepSeconds(5.0 + 1.0 + 2 * kFrame);
    EXPECT_EQ(level->CurrentState(), LevelState::Finish);
    EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
    EXPECT_FALSE(RatePopupShown());
    EXPECT_TRUE(engine::Prefs::HasKey("rate"));
}

TEST_F(MonsterFrameworkTest, AStoredRateKeyMeansNoRatePopup) {
    auto* level = Start(monstertest::RecordingLevel({{}}));
    ASSERT_NE(level, nullptr);
    // Stored before the step finishes, because Finish decides on the offer by this key.
    engine::Prefs::SetString("rate", "");
    S(0)->Finish();
    harness->StepRealSeconds(2.1);
    harness->StepSeconds(5.1);
    EXPECT_EQ(level->CurrentState(), LevelState::Finish);
    EXPECT_FALSE(RatePopupShown());
}

// Leaving during the judge: the judge screen runs to its end and hides, but the level's Finish
// never runs (no rate popup, no completion, no finish screen over the lobby).
TEST_F(MonsterFrameworkTest, LeavingDuringTheJudgeRunsNoFinish) {
    auto* level = Start(monstertest::RecordingLevel({{}}));
    ASSERT_NE(level, nullptr);
    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    LevelConfigCollection* levels = ConfigManager::Instance()->GetConfigCollection<LevelConfigCollection>();
    int index = levels->IndexOf(levels->GetConfig(kKey));
    // Locked by hand, so an unlock at the end could only come from a Finish that ran after the
    // level was left.
    user->DataSave().LevelProgress[index + 1].IsUnlocked = false;
    S(0)->Finish();
    harness->StepRealSeconds(2.0 + 3 * kFrame);
    ASSERT_TRUE(Screen<UIScreenJudge>()->isShowing);
    // Part of the way through the judge: the test above shows the level reaching Finish only
    // later, within 5 s.
    harness->StepSeconds(2.0);
    LeaveToLobby();
    // Long enough for the judge screen to run out on its own and for a finish screen to follow,
    // had the level's Finish still been called.
    harness->StepSeconds(5.0);
    EXPECT_FALSE(levelRef);
    EXPECT_FALSE(Screen<UIScreenJudge>()->isShowing);
    EXPECT_FALSE(engine::Prefs::HasKey("rate"));
    EXPECT_FALSE(RatePopupShown());
    EXPECT_FALSE(user->DataSave().LevelProgress[index + 1].IsUnlocked);
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
    EXPECT_TRUE(Screen<UIScreenLevelSelection>()->isShowing);
}

}  // namespace
