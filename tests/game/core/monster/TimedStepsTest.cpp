// The timed-animation steps and the second-chance link, in the booted game (the real audio and
// vibration managers): exact timelines, what a step leaves behind when its level goes mid-step,
// the vibration switch, and the judge's count over a linked pair.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/levels/Amanda/AmandaStepLowerJaw.h"
#include "game/levels/Amanda/AmandaStepLowerJaw2.h"
#include "game/levels/Amanda/AmandaStepUpperJaw.h"
#include "game/levels/Cameraman/CameramanStepVest.h"
#include "game/levels/Grimace/GrimaceStepDrink.h"
#include "game/levels/Grimace/GrimaceStepLeftEye.h"
#include "game/levels/Grimace/GrimaceStepRemoveTape.h"
#include "game/levels/Grimace/GrimaceStepRightEye2.h"
#include "game/levels/Huggy/HuggyStepHead.h"
#include "game/levels/Mommy/MommyStepMouth.h"
#include "game/levels/Mommy/MommyStepMouthAgain.h"
#include "game/levels/Sheep/SheepStepFace.h"
#include "game/levels/Sheep/SheepStepRightEye2.h"
#include "game/levels/Sheep/SheepStepZeus.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "platform/device/Device.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace {

using GrellTransform::JudgeType;
using monstertest::RecordingStep;
// One frame in seconds; event times are accepted within 1.5 of these.
constexpr double kFrame = 1.0 / 60;

// Steps built by hand in the booted game: a "Level" node (destroyed to leave mid-step) holds the
// monster and the steps; the objects the steps change live beside it, so a change after the
// level is gone would show.
class TimedStepsTest : public monstertest::MonsterEnv {
protected:
    // Builds the scene by hand and then starts recording. The tests that loop over cases call it
    // once per case after a fresh SetUp, so it also empties what the previous case recorded.
    void Boot() {
        ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
        engine::Node* canvas = UIManager::Instance()->GetNode().Parent();
        root = canvas->CreateChild("TimedTest");
        level = root->CreateChild("Level");
        monster = level->CreateChild("Monster")->AddComponent<engine::SkeletonView>();
        monster->SetSkeletonDataName("monster/fixture");
        monster->Initialize();
        outside = root->CreateChild("Outside");
        engine::AudioRecorder::Clear();
        finishes.clear();
        // Records the finish of any step, not just the one under test, so tests with several steps
        // look at the index. The time is relative to the latest Begin, because t0 is read when the
        // event comes.
        finishToken = GrellTransformStepController::OnStepFinish.Add([this](int i, bool fx) {
            finishes.push_back({i, fx, engine::Time::time() - t0});
        });
    }
    // The handler captures this fixture, so it is removed before the environment goes. The looping
    // tests also call this before their first Boot, when the token still has its default value.
    void TearDown() override {
        GrellTransformStepController::OnStepFinish.Remove(finishToken);
        MonsterEnv::TearDown();
    }
    // The step goes under the level, so destroying the level destroys the step. Its index is set
    // before Init or Begin can run.
    template <class T>
    T* AddStep(int index) {
        auto* s = level->CreateChild("Step" + std::to_string(index))->AddComponent<T>();
        s->StepIndex = index;
        return s;
    }
    // Objects start inactive unless asked otherwise, so that a step turning one on can be seen.
    engine::Node* Object(const std::string& name, bool active = false) {
        engine::Node* n = outside->CreateChild(name);
        n->SetActive(active);
        return n;
    }
    // Init hands over the monster before the step starts. Each call moves t0, so after a second
    // Begin the times from Plays() and in finishes count from that one.
    void Begin(GrellTransformStepController* s) {
        s->Init(monster);
        t0 = engine::Time::time();
        s->Begin();
    }
    // Times (since Begin) of the plays of a clip.
    std::vector<double> Plays(const std::string& clip) const {
        std::vector<double> out;
        // Both ways of playing count, and the order of the recorder is kept, so element 0 is the
        // first play.
        for (const auto& c : engine::AudioRecorder::Calls())
            if ((c.kind == engine::AudioCallKind::Play || c.kind == engine::AudioCallKind::PlayOneShot) &&
                c.clip == "audio/" + clip)
                out.push_back(c.scaledTime - t0);
        return out;
    }
    struct Finished {
        int index;
        bool fx;
        // Seconds after the latest Begin.
        double at;
    };

    engine::Node* root = nullptr;
    engine::Node* level = nullptr;
    engine::Node* outside = nullptr;
    engine::SkeletonView* monster = nullptr;
    double t0 = 0;
    std::vector<Finished> finishes;
    engine::EventToken finishToken{};
};

TEST_F(TimedStepsTest, ZeusTimeline) {
    Boot();
    auto* zeus = AddStep<SheepStepZeus>(4);
    engine::Node* ears = Object("Ears");
    engine::Node* eye = Object("SmallLeftEye");
    // The flash object is active from the start and hidden by its alpha alone, so alpha is what
    // the timeline watches.
    auto* flash = Object("Flash", true)->AddComponent<engine::CanvasGroup>();
    flash->SetAlpha(0);
    ASSERT_TRUE(coretest::SetField(*zeus, "_ears", ears));
    ASSERT_TRUE(coretest::SetField(*zeus, "_smallLeftEye", eye));
    ASSERT_TRUE(coretest::SetField(*zeus, "_lightingFx", flash));
    Begin(zeus);
    // The animation is already set when Begin returns, before a single frame has run.
    EXPECT_EQ(monster->AnimationState().GetCurrent(0)->AnimationName(), "thunder");

    double fullFrom = -1, fullTo = -1, earsAt = -1, eyeAt = -1;
    // Samples the scene after each frame, until half a second past the finish due at 8 s.
    while (engine::Time::time() - t0 < 8.5) {
        harness->Step();
        double t = engine::Time::time() - t0;
        // fullFrom keeps the first frame at full alpha and fullTo is overwritten until the last
        // one. Together they give the hold, from 4.95 to 5.45 s, which is half a second.
        if (flash->alpha() >= 1.0f) {
            if (fullFrom < 0) fullFrom = t;
            fullTo = t;
        }
        // Keeps only the first frame on which the object is active; -1 means it has not been shown
        // yet.
        if (earsAt < 0 && ears->ActiveSelf()) earsAt = t;
        if (eyeAt < 0 && eye->ActiveSelf()) eyeAt = t;
    }
    std::vector<double> clouds = Plays("Sheep_Clound_Movein");
    ASSERT_EQ(clouds.size(), 4u);
    // The clouds are evenly spaced: 0.25, 0.5, 0.75 and 1.0 s.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(clouds[i], 0.25 * (i + 1), 1.5 * kFrame) << i;
    ASSERT_EQ(Plays("Sheep_Rain").size(), 1u);
    // The tolerance is far below a frame, so the rain must start on the very frame of the fourth
    // cloud, not merely near 1 s.
    EXPECT_NEAR(Plays("Sheep_Rain")[0], clouds[3], 1e-9);  // with the fourth cloud sound
    ASSERT_EQ(Plays("Sheep_Thunder").size(), 1u);
    EXPECT_NEAR(Plays("Sheep_Thunder")[0], 3.5, 1.5 * kFrame);
    EXPECT_NEAR(fullFrom, 4.95, 1.5 * kFrame);
    EXPECT_NEAR(fullTo, 5.45, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(flash->alpha(), 0);  // faded out by 5.75
    EXPECT_NEAR(eyeAt, 4.95, 1.5 * kFrame);
    EXPECT_NEAR(earsAt, 5.0, 1.5 * kFrame);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].index, 4);
    EXPECT_TRUE(finishes[0].fx);
    EXPECT_NEAR(finishes[0].at, 8.0, 1.5 * kFrame);
}

// Leaving in the middle of each of the four finish forms: no later sound, no OnStepFinish, no
// change of the objects the step would still have changed.
TEST_F(TimedStepsTest, LeavingMidStepLeavesNothingBehind) {
    // Which mechanism carries the step to its end. It picks the set-up in the switch below, since
    // each step needs different objects.
    enum Form { DelayedCall, RoutineWaits, FrameWaits, TweenEnd };
    struct Row {
        const char* name;
        Form form;
        double leaveAt;
        const char* laterSound;  // due after leaveAt
    };
    // Each row leaves after the step has begun and before its next event. The metal hit and the
    // door are due at 1 s and left at 0.5, the thunder is due at 3.5 and left at 2, and the vest
    // finishes at 0.5 and is left at 0.25. The vest has no sound after that, so its clip is null.
    const Row rows[] = {
        {"delayed calls (HuggyStepHead)", DelayedCall, 0.5, "Huggy_Metal_Hit"},
        {"routine waits (SheepStepZeus)", RoutineWaits, 2.0, "Sheep_Thunder"},
        {"frame waits (AmandaStepLowerJaw)", FrameWaits, 0.5, "Amanda_Door"},
        {"tween end (CameramanStepVest)", TweenEnd, 0.25, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // SetUp has already run for the test itself, so each case first takes the old environment
        // down and then boots a new one.
        TearDown();
        SetUp();
        Boot();
        // Starts inactive and lives outside the level, so it survives the leaving. As the ears of
        // the Zeus step it would be shown at 5 s if the routine went on.
        engine::Node* watched = Object("Watched");
        engine::CanvasGroup* flash = nullptr;
        switch (r.form) {
            case DelayedCall:
                Begin(AddStep<HuggyStepHead>(0));
                break;
            case RoutineWaits: {
                auto* s = AddStep<SheepStepZeus>(0);
                flash = Object("Flash", true)->AddComponent<engine::CanvasGroup>();
                flash->SetAlpha(0);
                coretest::SetField(*s, "_ears", watched);
                coretest::SetField(*s, "_lightingFx", flash);
                Begin(s);
                break;
            }
            case FrameWaits: {
                auto* s = AddStep<AmandaStepLowerJaw>(0);
                watched->AddComponent<engine::Image>();
                coretest::SetField(*s, "_normalLowerJaw", watched->GetComponent<engine::Image>());
                Begin(s);
                break;
            }
            case TweenEnd: {
                auto* s = AddStep<CameramanStepVest>(0);
                // The vest belongs to the level, so the target of the running tween is destroyed
                // together with the step.
                engine::Node* vest = level->CreateChild("Vest");
                coretest::SetField(*s, "_vest", &vest->Transform());
                Begin(s);
                break;
            }
        }
        harness->StepSeconds(r.leaveAt);
        engine::Destroy(level);
        // Cleared after the level is destroyed, so the error count covers only the frames that
        // follow.
        harness->Logs().Clear();
        // Longer than the longest schedule, 8 s, so anything still pending would have come due.
        harness->StepSeconds(9.0);
        if (r.laterSound) {
            EXPECT_TRUE(Plays(r.laterSound).empty());
        }
        EXPECT_TRUE(finishes.empty());
        EXPECT_FALSE(watched->ActiveSelf());
        if (flash) {
            EXPECT_FLOAT_EQ(flash->alpha(), 0);
        }
        EXPECT_EQ(harness->Logs().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(TimedStepsTest, NoVibrationWhenTheSavedSwitchIsOffOnEitherPath) {
    // switchOn is the saved vibration setting. direct chooses between the helper that vibrates at
    // once and a step that goes through the manager.
    struct Row {
        bool switchOn;
        bool direct;
    };
    for (Row r : {Row{true, false}, Row{false, false}, Row{true, true}, Row{false, true}}) {
        SCOPED_TRACE(std::string(r.switchOn ? "on" : "off") + (r.direct ? " direct" : " manager"));
        TearDown();
        SetUp();
        Boot();
        DataManager::Instance()->GetData<DataUser>()->SetVibration(r.switchOn);
        // Counted after booting and after the switch is set, so only this case's own vibration is
        // measured.
        std::size_t before = platform::Device::StandIns().vibration.Records().size();
        if (r.direct) {
            MonsterStepHelpers::VibrateDirect();
        } else {
            Begin(AddStep<HuggyStepHead>(0));  // vibrates at 1 s through the manager
            // The step's vibration is due at 1 s, and 0.1 s more covers the frame it falls on. The
            // direct path needs no frames at all.
            harness->StepSeconds(1.1);
        }
        std::size_t made = platform::Device::StandIns().vibration.Records().size() - before;
        EXPECT_EQ(made, r.switchOn ? 1u : 0u);
        // With the switch off there may be no record, so the last one is read only when this case
        // made one.
        if (made) {
            EXPECT_EQ(platform::Device::StandIns().vibration.Records().back().milliseconds, 100);
        }
    }
}

TEST_F(TimedStepsTest, SchedulesThatOtherStepsAndTheLevelRelyOn) {
    Boot();
    // The two jaw steps share the progress bar: 0 -> 50, then 50 -> 100.
    auto* upper = AddStep<AmandaStepUpperJaw>(0);
    Begin(upper);
    // The bar is full for its half at about 5 s, before the step finishes at 5.5 s, so the check
    // does not wait for the finish.
    harness->StepSeconds(5.05);
    EXPECT_FLOAT_EQ(upper->Progress(), 50);
    auto* lower = AddStep<AmandaStepLowerJaw>(1);
    Begin(lower);
    harness->Step();
    // One frame has already moved the bar. A steady climb of 50 in 5 s adds about 0.17 per frame,
    // so 0.5 leaves room for that, yet a bar starting again from 0 would fail.
    EXPECT_NEAR(lower->Progress(), 50, 0.5);
    harness->StepSeconds(5.05);
    EXPECT_FLOAT_EQ(lower->Progress(), 100);

    // The drink leaves the monster in its looping animation after it finishes.
    auto* drink = AddStep<GrimaceStepDrink>(2);
    Begin(drink);
    harness->StepSeconds(7.05);
    ASSERT_FALSE(finishes.empty());
    // The last finish is looked up because the jaw steps finish late as well: the lower jaw is due
    // at 6 s and was left running at about 5 s, so it ends during the drink.
    EXPECT_EQ(finishes.back().index, 2);
    EXPECT_EQ(monster->AnimationState().GetCurrent(0)->AnimationName(), "7_loop");
    EXPECT_TRUE(monster->AnimationState().GetCurrent(0)->Loop());
    // The slurp is heard twice in one drink; the schedule table checks only the first, at 1 s.
    EXPECT_EQ(Plays("Grimace_Drinking_Slurping").size(), 2u);

    // Removing the tape finishes without the success overlay, the tapes hidden.
    auto* tape = AddStep<GrimaceStepRemoveTape>(3);
    engine::Node* left = Object("LeftTape", true);
    engine::Node* right = Object("RightTape", true);
    coretest::SetField(*tape, "_leftTape", &left->Transform());
    coretest::SetField(*tape, "_rightTape", &right->Transform());
    // Read before Begin, because the tape has moved by the time the end position is compared.
    float leftX = left->Transform().position().x;
    Begin(tape);
    harness->StepSeconds(0.85);
    // Stepping 0.85 s goes just past the finish at 0.8 s, so the newest entry has to be the
    // tape's.
    EXPECT_EQ(finishes.back().index, 3);
    EXPECT_FALSE(finishes.back().fx);
    EXPECT_NEAR(finishes.back().at, 0.8, 1.5 * kFrame);
    // The tape ends exactly 1000 to the left of where it began, although it is hidden by then.
    EXPECT_FLOAT_EQ(left->Transform().position().x, leftX - 1000);
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
}

// The gem comes out of the chest, rises, spins to the eye and stops there; the chest hides when
// the step finishes. The second chance plays it without the chest particles and arrival sound
// and hides the gem once the skin shows it.
TEST_F(TimedStepsTest, GemSequenceCarriesTheGemIntoTheEye) {
    for (bool secondChance : {false, true}) {
        SCOPED_TRACE(secondChance ? "GrimaceStepRightEye2" : "GrimaceStepLeftEye");
        TearDown();
        SetUp();
        Boot();
        // The two step types are unrelated to the conditional operator, so one side is cast to
        // their shared base and the other converts to it.
        GrellTransformStepController* step =
            secondChance ? static_cast<GrellTransformStepController*>(AddStep<GrimaceStepRightEye2>(0))
                         : AddStep<GrimaceStepLeftEye>(0);
        engine::Node* chest = Object("Chest");
        engine::Node* gemNode = Object("Gem");
        auto* gem = gemNode->AddComponent<engine::CanvasGroup>();
        engine::Node* eye = Object("Eye", true);
        // The positions are far apart on both axes, so rising and flying can be told apart: the
        // rise lifts y from 500 to 550, and the flight then ends at 300, 1200.
        gemNode->Transform().SetPosition(engine::Vector2{500, 500});
        eye->Transform().SetPosition(engine::Vector2{300, 1200});
        coretest::SetField(*step, "_chest", &chest->Transform());
        coretest::SetField(*step, "_gem", gem);
        coretest::SetField(*step, "_eye", &eye->Transform());
        Begin(step);
        // Chest and gem are switched on by Begin itself, while the gem stays invisible through its
        // zero alpha until it fades in.
        EXPECT_TRUE(chest->ActiveSelf());
        EXPECT_TRUE(gemNode->ActiveSelf());
        EXPECT_FLOAT_EQ(gem->alpha(), 0);
        harness->StepSeconds(0.5);
        EXPECT_FLOAT_EQ(chest->Transform().localScale().x, 1);
        harness->StepSeconds(0.65);  // 1.15 s: risen and faded in
        EXPECT_FLOAT_EQ(gem->alpha(), 1);
        EXPECT_NEAR(gemNode->Transform().position().y, 550, 0.01);
        harness->StepSeconds(0.55);  // 1.7 s: spinning on its way
        // Any angle will do here; it only has to be turning. On arrival the angle must be exactly
        // 0 again, so the gem does not end up tilted.
        EXPECT_NE(gemNode->Transform().rawEulerAngles().z, 0);
        harness->StepSeconds(0.6);  // 2.3 s: arrived
        EXPECT_NEAR(gemNode->Transform().position().x, 300, 0.01);
        EXPECT_NEAR(gemNode->Transform().position().y, 1200, 0.01);
        EXPECT_FLOAT_EQ(gemNode->Transform().rawEulerAngles().z, 0);
        EXPECT_FALSE(engine::Tween::IsTweening(&gemNode->Transform()));
        // The chest has shrunk to nothing by now but is still an active object; it is switched off
        // at the finish, due at 4 s.
        EXPECT_FLOAT_EQ(chest->Transform().localScale().x, 0);
        EXPECT_EQ(Plays("Grimace_Gemstone_Done").size(), secondChance ? 0u : 1u);
        // Brings the total to 4.1 s, just past the finish.
        harness->StepSeconds(1.8);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_FALSE(chest->ActiveSelf());
        EXPECT_EQ(gemNode->ActiveSelf(), !secondChance);
        // Compared both ways: the second chance must end with this skin, and the first try must
        // not.
        EXPECT_EQ(monster->Skeleton().SkinName() == "eye_gem_R", secondChance);
    }
}

TEST_F(TimedStepsTest, SheepFaceShowsTheFailPictureAfterAFailedRightEyeOnly) {
    struct Row {
        const char* name;
        bool rightEyeSuccess;
        const char* picture;
    };
    for (Row r : {Row{"failed", false, "ui/button"}, Row{"played or skipped", true, "ui/panel"}}) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        auto* rightEye = AddStep<SheepStepRightEye2>(5);
        // The outcome is set by hand. The right-eye step is never begun, because the face step is
        // tested only on how it reacts to the result.
        rightEye->IsSuccess = r.rightEyeSuccess;
        auto* face = AddStep<SheepStepFace>(6);
        engine::Node* faceNode = Object("Face");
        auto* image = faceNode->AddComponent<engine::Image>();
        // The starting picture is the one expected after a success, so that row shows the picture
        // was left alone and the other shows it was swapped.
        image->SetSprite("ui/panel");
        ASSERT_TRUE(coretest::SetField(*face, "_lastStep", rightEye));
        ASSERT_TRUE(coretest::SetField(*face, "_sheepFace", image));
        ASSERT_TRUE(coretest::SetField(*face, "_failSprite", "ui/button"));
        Begin(face);
        // Checked without stepping a frame: both the face and its picture are decided inside
        // Begin.
        EXPECT_TRUE(faceNode->ActiveSelf());
        EXPECT_EQ(image->sprite(), r.picture);
    }
}

TEST_F(TimedStepsTest, LowerJawSecondChanceHidesTheBrokenJawWhenSkippedOrPlayed) {
    for (bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        TearDown();
        SetUp();
        Boot();
        auto* first = AddStep<AmandaStepLowerJaw>(0);
        engine::Node* broken = Object("Broken", true);
        auto* second = AddStep<AmandaStepLowerJaw2>(1);
        coretest::SetField(*second, "_lastStep", first);
        coretest::SetField(*second, "_lowerJawMonster", &broken->Transform());
        // Skip is called without a Begin, so the monster has to be handed over here. The played
        // case gets a further Init from Begin.
        second->Init(monster);
        if (skipped) {
            second->Skip();
            // A skipped step reports its finish at once and without the success overlay.
            EXPECT_FALSE(finishes.back().fx);
        } else {
            Begin(second);
            // Beginning the second try marks the first as successful too, so a jaw broken on the
            // first try no longer counts as failed.
            EXPECT_TRUE(first->IsSuccess);
            EXPECT_TRUE(second->IsSuccess);
        }
        // No frame has run in either case, so the jaw must be hidden within Skip or Begin.
        EXPECT_FALSE(broken->ActiveSelf());
    }
}

// The link of a second chance, played through a level: the first try and its second chance are
// both ad steps; the judge counts the pair's failures.
TEST_F(TimedStepsTest, SecondChanceTruthTable) {
    enum Answer { Accept, Refuse };
    // The answers to the two ad offers and what must follow. When secondSkipped is true the second
    // offer never appears and the second answer is not used.
    struct Row {
        Answer first, second;
        bool secondSkipped;
        int failures;
    };
    // Accepting the first offer settles the pair. Refusing it and accepting the second repairs the
    // first failure, giving 0. Refusing both leaves two failures, one for each step.
    const Row rows[] = {
        {Accept, Accept, true, 0},
        {Refuse, Accept, false, 0},
        {Refuse, Refuse, false, 2},
    };
    // A small level with the linked pair and one plain step after it. The last step gives the
    // level somewhere to stand once the pair is over, so the hand-over can be checked.
    const std::string level = R"({ "name": "PairLevel",
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0] },
      "components": [ { "type": "GrellTransform.LevelController", "_monsterSpine": "@/Monster",
                        "_steps": [ "@/Steps/Mouth", "@/Steps/MouthAgain", "@/Steps/Last" ] } ],
      "children": [
        { "name": "Monster", "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [600, 900] },
          "components": [ { "type": "Spine.Unity.SkeletonGraphic", "skeletonDataAsset": "monster/fixture",
                            "startingAnimation": "idle", "startingLoop": true } ] },
        { "name": "Steps", "children": [
          { "name": "Mouth", "components": [ { "type": "MommyStepMouth", "StepType": "Ads", "StepIndex": 0 } ] },
          { "name": "MouthAgain", "components": [ { "type": "MommyStepMouthAgain", "StepType": "Ads", "StepIndex": 1,
                                                    "_lastStep": "@/Steps/Mouth" } ] },
          { "name": "Last", "components": [ { "type": "MonsterFixture.RecordingStep", "StepIndex": 2, "IsFinalStep": true } ] } ] } ] })";
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + "/" + std::to_string(r.second));
        TearDown();
        SetUp();
        auto* lv = Start(level);
        ASSERT_NE(lv, nullptr);
        // Raises the screen's own events, so the test does not depend on buttons or their layout.
        auto answer = [](Answer a) {
            if (a == Accept)
                UIScreenAdsTool::OnAcceptWatchAds.Raise();
            else
                UIScreenAdsTool::OnRefuseWatchAds.Raise();
        };
        ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
        answer(r.first);
        // A played step finishes after 1 s and hands over 2 s later; a refused one 0.5 s later.
        auto handOver = [](Answer a) { return a == Accept ? 3.0 + 0.1 : 0.5 + 0.1; };
        harness->StepRealSeconds(handOver(r.first));
        auto* again = lv->GetNode().Find("Steps/MouthAgain")->GetComponent<MommyStepMouthAgain>();
        // With the first offer refused the copied result is false, which is what makes the second
        // offer appear.
        EXPECT_EQ(again->IsSuccess, r.first == Accept);  // the copied result
        if (!r.secondSkipped) {
            ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
            answer(r.second);
            harness->StepRealSeconds(handOver(r.second));
        } else {
            harness->StepRealSeconds(0.6);  // skipped: no overlay, 0.5 s
        }
        EXPECT_EQ(lv->CurrentStep(), lv->GetNode().Find("Steps/Last")->GetComponent<RecordingStep>());
        int failures = 0;
        // Runs over all the level's steps, including the last, so that one has to count as a
        // success for the numbers in the table to hold.
        for (const auto& s : lv->Steps())
            if (!s->IsSuccess) ++failures;
        EXPECT_EQ(failures, r.failures);
        EXPECT_EQ(lv->GetJudgeType(), r.failures ? JudgeType::Bad : JudgeType::Perfect);
    }
}

TEST_F(TimedStepsTest, ASecondChanceHearsOnlyItsLinkedIndexAndSubscribesOnce) {
    Boot();
    auto* mouth = AddStep<MommyStepMouth>(7);
    auto* again = AddStep<MommyStepMouthAgain>(8);
    coretest::SetField(*again, "_lastStep", mouth);
    mouth->IsSuccess = true;
    // The linked step is already successful here, so the index alone keeps this event from being
    // copied.
    GrellTransformStepController::OnStepFinish.Raise(3, true);  // another index
    EXPECT_FALSE(again->IsSuccess);
    GrellTransformStepController::OnStepFinish.Raise(7, true);
    EXPECT_TRUE(again->IsSuccess);
    mouth->IsSuccess = false;
    GrellTransformStepController::OnStepFinish.Raise(7, false);  // copied again, false this time
    EXPECT_FALSE(again->IsSuccess);

    // The count includes the fixture's own handler, so the checks compare with this starting
    // number instead of fixed values.
    std::size_t handlers = GrellTransformStepController::OnStepFinish.Count();
    again->SetEnabled(false);
    EXPECT_EQ(GrellTransformStepController::OnStepFinish.Count(), handlers - 1);
    mouth->IsSuccess = true;
    GrellTransformStepController::OnStepFinish.Raise(7, true);
    EXPECT_FALSE(again->IsSuccess);  // disabled: no copy
    again->SetEnabled(true);
    // Back to the starting number exactly: one more would mean that enabling had subscribed a
    // second time and each finish was handled twice.
    EXPECT_EQ(GrellTransformStepController::OnStepFinish.Count(), handlers);
}

}  // namespace
