// The fixture companion level, played from PlayLevel to its finish screen: a step whose group
// carries a drag tool, a template-wired step, and the companion's maze, final animation and
// finish. Then the level controller's own maze ending, and the step-base switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/CharacterController.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/companion/MorviStep.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/AudioManager.h"
#include "tests/game/core/LevelEnv.h"

using Spine = SpineHelper::SpineHelper;
using MorviLevel::Olmer::MorviLevelController;

namespace CompanionFixture {

// A plaster in a step group: dragged onto the wound it stays there and completes its step.
class PlasterTool : public engine::Component {
    ENGINE_COMPONENT(PlasterTool, "CompanionFixture.PlasterTool")
public:
    // The fixture refers to other nodes by field name, so these names and the ones in its JSON
    // must stay the same.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("_step", _step);
        v.Field("_target", _target);
    }
    void Start() override {
        _tool = GetComponent<RyxDrag::DragByInterface>();
        _tool->SetActiveDrag(true);
        _tool->SetInitPosition();
        // The second callback tests for the wound, the third sends the plaster back to its start.
        // OnDrag removes both on a hit, which is why the plaster then stays where it is.
        _tool->SetCallbackWithAction(
            nullptr, [this] { OnDrag(); }, [this] { _tool->ResetPosition(true, nullptr); });
    }

private:
    void OnDrag() {
        if (!ItemHelper::IsOverlapping(&Transform(), _target.Get(), true)) return;
        // Dragging is turned off and the callbacks removed before the step is completed, so a
        // later drag report cannot complete the step a second time.
        _tool->SetActiveDrag(false);
        _tool->RemoveAllEvent();
        _step->CompleteStep();
    }
    engine::Ref<MorviStepCustom> _step;
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<RyxDrag::DragByInterface> _tool;
};
ENGINE_REGISTER_COMPONENT(CompanionFixture::PlasterTool)

// The level's companion: after the maze, the looped final animation with its sound, then the
// finish screen.
class FinalCompanion : public CharacterController {
    ENGINE_COMPONENT(FinalCompanion, "CompanionFixture.FinalCompanion")
public:
    // Seconds from the start of the final animation to the finish screen; the first test looks
    // just before and just after this moment.
    static constexpr float kFinalTime = 2.0f;
    // The base class runs first, then the looped animation is started. A missing animation or
    // sound skips its own part, and the finish screen is still requested, so the level can end
    // without them.
    void OnDoneMaze() override {
        CharacterController::OnDoneMaze();
        engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), "final", true);
        if (entry)
            entry->Event.Add([this](engine::TrackEntry e, const engine::EventData& d) { OnEvent(e, d); },
                             this);
        if (_finalSound) _finalSound->Play();
        ShowFinishScreen(kFinalTime);
    }
};
ENGINE_REGISTER_COMPONENT(CompanionFixture::FinalCompanion)

}  // namespace CompanionFixture

namespace {

using State = UIItemTool::ToolState;

class CompanionLevelTest : public coretest::LevelEnv {
protected:
    void SetUp() override {
        LevelEnv::SetUp();
        for (const char* s : {"core/rub", "core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 700.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
    }
    // Boots with the fixture, after `edit` changed its JSON text, and plays it to step 0.
    void Start(const std::function<void(std::string&)>& edit = nullptr) {
        std::string text = coretest::FixtureText("CompanionLevel.json");
        if (edit) edit(text);
        // The ASSERT macros return from the enclosing function, so this helper has to return void.
        ASSERT_TRUE(BootToLobby(text));
        const engine::Template* fixture = engine::Templates::Find(kTemplate);
        ASSERT_NE(fixture, nullptr);
        ASSERT_TRUE(fixture->Faults().empty()) << fixture->Faults()[0].ToString();
        // Switched on before the level starts, so that finding it off afterwards shows the level
        // itself turned it off.
        engine::Input::SetMultiTouchEnabled(true);
        level = dynamic_cast<MorviLevelController*>(Play());
        ASSERT_NE(level, nullptr);
        // The wait comes before the in-game screen is checked and the start tap is made.
        harness->StepSeconds(3.6);  // the tool-bar showcase
        ASSERT_TRUE(Screen<UIScreenIngame>()->isShowing);
        TapToStart();
    }
    // Paths start at the level's node. Once the finish screen has adopted the companion, a path
    // through "Character" no longer leads there, so keep a reference to nodes needed after that.
    engine::Node* Find(const std::string& path) { return level->GetNode().Find(path); }
    engine::Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Find(path)); }
    engine::SkeletonView* Character() {
        return Find("Character/Skeleton")->GetComponent<engine::SkeletonView>();
    }
    // Steps 0 and 1: the plaster onto the wound, then the template-wired cheer.
    void PlayBothSteps() {
        TapSlot(0);
        harness->StepSeconds(0.5);
        ASSERT_TRUE(Find("Group0")->ActiveSelf());
        harness->Drag(Centre("Group0/Plaster"), Centre("Character/Skeleton/Wound"), 12);
        ASSERT_EQ(SlotState(0), State::Done);
        // The next step unlocks about two seconds after the plaster lands; 2.05 s leaves a small
        // margin.
        harness->StepSeconds(2.05);
        ASSERT_EQ(SlotState(1), State::Unlocked);
        EXPECT_TRUE(Spine::IsPlayingAnimation(Character(), "rub")) << "the step's idle animation";
        harness->StepSeconds(0.5);
        TapSlot(1);
        EXPECT_TRUE(Spine::IsPlayingAnimation(Character(), "happy"));
        // Waits for the state and not for a fixed time, with a limit so that a step that never
        // finishes fails the test instead of hanging it.
        harness->StepUntil([&] { return SlotState(1) == State::Done; }, 120);
        ASSERT_EQ(SlotState(1), State::Done);
    }
    // Waits briefly, then taps the start. The maze is solved over later frames, so callers still
    // have to step until Solved fires or long enough for it.
    void SolveMaze() {
        harness->StepSeconds(0.45);
        harness->Tap(Find("Maze/Right/Start"));
    }
    MorviLevelController* level = nullptr;
};

TEST_F(CompanionLevelTest, PlaysFromPlayLevelToTheFinishScreen) {
    Start();
    engine::LogCapture logs;  // from the first tap on (the fixture's configuration has no tool pictures)
    EXPECT_EQ(MorviAnimation::Character.Get(), Character()) << "the level's character is the current one";
    EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "only the first touch counts from now on";
    // Taken now, because the ending moves this node under the finish screen and the level's paths
    // stop reaching it.
    engine::Ref<engine::Node> companion = Find("Character");
    PlayBothSteps();

    // The last step hands the ending to the companion: the character hides, the circle maze shows.
    harness->Step();
    EXPECT_FALSE(Screen<StepCompleteFx>()->isShowing);
    EXPECT_FALSE(Find("Character/Skeleton")->ActiveSelf());
    EXPECT_TRUE(Find("Maze")->ActiveSelf());
    bool solved = false;
    double solvedAt = 0;
    // The handler notes the moment itself, so the delay measured below does not include the
    // polling of StepUntil.
    Find("Maze")->GetComponent<Maze>()->Solved.Add([&] { solved = true, solvedAt = Now(); });
    SolveMaze();
    harness->StepUntil([&] { return solved; }, 300);
    ASSERT_TRUE(solved);
    harness->StepUntil([&] { return Find("Character/Skeleton")->ActiveSelf(); }, 60);
    EXPECT_NEAR(Now() - solvedAt, 0.5, 0.02);
    EXPECT_TRUE(Spine::IsPlayingAnimation(Character(), "final"));
    EXPECT_FALSE(Find("Maze")->ActiveSelf());

    // 1.9 s and then 0.15 s more bracket the 2.0 s of kFinalTime: still hidden at 1.9, shown at
    // 2.05.
    harness->StepSeconds(1.9);
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
    harness->StepSeconds(0.15);
    FinishScreen* finish = Screen<FinishScreen>();
    ASSERT_TRUE(finish->isShowing);
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->Parent(), &finish->CharacterContainer()->GetNode())
        << "the finish screen adopts the companion";
    // Reached through the companion and not through Find, since the node has left the level by
    // now.
    engine::RectTransform& character = companion->Find("Skeleton")->Transform();
    EXPECT_EQ(character.anchoredPosition().y, 320);
    EXPECT_FLOAT_EQ(character.localScale().x, 0.9f);

    std::vector<std::string> unexpected;
    // Comparing the result of rfind at position 0 tests for a prefix: error lines that begin with
    // "====" are let through, and other errors are collected and printed.
    for (const auto& e : logs.Texts(engine::LogLevel::Error))
        if (e.rfind("====", 0) != 0) unexpected.push_back(e);
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

// The companion swapped for the generic one: maze, character back, and no finish screen.
TEST_F(CompanionLevelTest, PlainCompanionEndsWithoutAFinishScreen) {
    Start([](std::string& t) {
        // 31 is the length of the class name searched for. The text must occur in the fixture:
        // find would otherwise return npos, and replace throws on that.
        t.replace(t.find("CompanionFixture.FinalCompanion"), 31, "CharacterController");
    });
    PlayBothSteps();
    harness->Step();
    ASSERT_TRUE(Find("Maze")->ActiveSelf());
    SolveMaze();
    // Longer than the delay after which the other companion would have shown its finish screen, so
    // its absence means something.
    harness->StepSeconds(5);
    EXPECT_TRUE(Find("Character/Skeleton")->ActiveSelf());
    EXPECT_FALSE(Find("Maze")->ActiveSelf());
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
}

// Without a listener on OnLevelCompleted the level stays on its last step.
TEST_F(CompanionLevelTest, NoCompanionStaysOnTheLastStep) {
    // Takes out 26 characters: the 25 searched for and the one that follows the comma. The spacing
    // in the fixture therefore matters for this edit.
    Start([](std::string& t) { t.replace(t.find("\"_morviController\": \"@/\","), 26, ""); });
    PlayBothSteps();
    harness->StepSeconds(4);
    EXPECT_FALSE(Find("Maze")->ActiveSelf());
    EXPECT_TRUE(Find("Character/Skeleton")->ActiveSelf());
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
}

// The level controller's own maze ending, wired as the last step's interaction and shown twice
// (a template may wire it to two events): one Solved handler, one finish.
TEST_F(CompanionLevelTest, ShowMazeTimelineAndOneFinish) {
    // The same number as the "arg" in the JSON below; change both together, as the expected finish
    // time is computed from this one.
    const float d = 1.5f;
    Start([](std::string& t) {
        t.replace(t.find("\"_morviController\": \"@/\","), 26, "");
        const std::string cheer = "{ \"target\": \"@/Cheer\", \"method\": \"Play\" }";
        const std::string maze = "{ \"target\": \"@/\", \"method\": \"ShowMaze\", \"arg\": 1.5 }";
        // The cheer is replaced by two identical maze calls, so one tap runs ShowMaze twice.
        t.replace(t.find(cheer), cheer.size(), maze + ", " + maze);
        // The level controller needs its own reference to the maze here, so the field is inserted
        // in front of an existing one.
        t.replace(t.find("\"_stepControllers\""), 0, "\"_maze\": \"@/Maze\", ");
    });
    int mazeSolved = 0, finishes = 0;
    level->OnMazeSolved.AddListener([&] { ++mazeSolved; });
    level->OnShowScrenFinish.AddListener([&] { ++finishes; });

    // PlayBothSteps cannot be used, because it expects the cheer's "happy" animation, which this
    // test has replaced. The wait of 2.55 s below equals its 2.05 + 0.5.
    TapSlot(0);
    harness->StepSeconds(0.5);
    harness->Drag(Centre("Group0/Plaster"), Centre("Character/Skeleton/Wound"), 12);
    harness->StepSeconds(2.55);
    TapSlot(1);
    // Checked right after the tap with no extra steps: the character is hidden and the maze shown
    // at once.
    EXPECT_FALSE(Find("Character/Skeleton")->ActiveSelf());
    ASSERT_TRUE(Find("Maze")->ActiveSelf());

    engine::AudioSource* music = AudioManager::Instance()->musicSource.Get();
    ASSERT_NE(music, nullptr);
    double solvedAt = -1;
    Find("Maze")->GetComponent<Maze>()->Solved.Add([&] { solvedAt = Now(); });
    SolveMaze();
    harness->StepUntil([&] { return solvedAt >= 0; }, 300);
    ASSERT_GE(solvedAt, 0);
    // Two ShowMaze calls must still report one solved maze; two handlers would make this 2.
    EXPECT_EQ(mazeSolved, 1);
    EXPECT_FALSE(Find("Character/Skeleton")->ActiveSelf());

    harness->StepUntil([&] { return Find("Character/Skeleton")->ActiveSelf(); }, 60);
    EXPECT_NEAR(Now() - solvedAt, 0.5, 0.02);
    // 0.92 s lies between the un-pause at 0.9 and the pause at 0.95, the short stretch in which
    // the music is audible.
    harness->StepUntil([&] { return Now() - solvedAt >= 0.92; }, 60);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "the maze un-paused the music at 0.9 s";
    harness->StepUntil([&] { return music->volume() == 0.0f; }, 60);
    EXPECT_NEAR(Now() - solvedAt, 0.95, 0.02) << "paused after the maze's un-pause";

    harness->StepUntil([&] { return Screen<FinishScreen>()->isShowing; }, 200);
    // The finish follows the pause by the argument of ShowMaze: 0.95 + 1.5 = 2.45 s after the maze
    // was solved.
    EXPECT_NEAR(Now() - solvedAt, 0.95 + d, 0.03);
    // Here the level's own node is adopted; in the first test it was the companion.
    EXPECT_EQ(level->GetNode().Parent(), &Screen<FinishScreen>()->CharacterContainer()->GetNode());
    // One more second gives a second ending, had the two calls started one, time to show up in the
    // counters.
    harness->StepSeconds(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(mazeSolved, 1);
}

TEST_F(CompanionLevelTest, StepSwitchesOfTheTemplateWiredStep) {
    struct Case {
        const char* what;
        const char* idle;
        bool zoom;
        bool expectRub;
        float riseAfterTap;  // the character's anchored y after the tap, relative to before
    };
    // With zoom, the tap raises the character by 100 and scales it to 1.1. Without it, the height
    // stays and the scale keeps the 0.9 left by the step before. The idle switch is independent of
    // both.
    const Case cases[] = {
        {"zoom and idle", "rub", true, true, 100},
        {"no zoom", "rub", false, true, 0},
        {"no idle animation", "", true, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row boots the whole level from its own edited text, so the switches are read the
        // way a real fixture would supply them.
        Start([&](std::string& t) {
            t.replace(t.find("\"startIdleAnimation\": \"rub\""), 27,
                      std::string("\"startIdleAnimation\": \"") + c.idle + "\"");
            t.replace(t.find("\"hasZoomTransition\": false"), 26,
                      std::string("\"hasZoomTransition\": ") + (c.zoom ? "true" : "false"));
        });
        TapSlot(0);
        harness->StepSeconds(0.5);
        EXPECT_FLOAT_EQ(Find("Character")->Transform().localScale().x, 0.9f)
            << "the custom step zooms to 0.9";
        harness->Drag(Centre("Group0/Plaster"), Centre("Character/Skeleton/Wound"), 12);
        // Puts a known animation in place first. If the step starts its idle, "rub" replaces it;
        // if the name is empty, "idle" must still be playing.
        Spine::SetAnimation(Character(), "idle", true);
        harness->StepSeconds(2.05);
        ASSERT_EQ(SlotState(1), State::Unlocked);
        EXPECT_EQ(Spine::IsPlayingAnimation(Character(), "rub"), c.expectRub);
        EXPECT_EQ(Spine::IsPlayingAnimation(Character(), "idle"), !c.expectRub);
        harness->StepSeconds(0.5);
        // Read after the step's start has settled, so the comparison below measures the effect of
        // the tap alone.
        const float yBefore = Character()->Transform().anchoredPosition().y;
        const float scaleBefore = Find("Character")->Transform().localScale().x;
        EXPECT_FLOAT_EQ(scaleBefore, c.zoom ? 1.0f : 0.9f) << "zoomed out at the start only with the switch";
        TapSlot(1);
        harness->StepSeconds(0.45);
        EXPECT_NEAR(Character()->Transform().anchoredPosition().y - yBefore, c.riseAfterTap, 0.01);
        EXPECT_FLOAT_EQ(Find("Character")->Transform().localScale().x, c.zoom ? 1.1f : scaleBefore);
        // Each row ends with a fresh environment: the next row needs one to boot, and after the
        // last row the test framework's own TearDown finds one to take down.
        TearDown();
        SetUp();
    }
}

}  // namespace
