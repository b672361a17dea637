/*
 * Plays a maze level built from a fixture template: the panel fades in, a tap picks an option, its
 * walker follows the path, and the correct one raises the solved events before the panel goes
 * away. Taps go through the input queue, so the panel's interactable state decides whether they
 * count. The fixture subscribes to both solved events and counts the calls, while the volume of
 * the music source tells whether the music is paused. Show has to come first, and the fade must
 * end before a tap has an effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/maze/Maze.h"
#include "game/shell/audio/AudioManager.h"
#include "tests/game/core/CoreScene.h"

using engine::InputQueue;

namespace {

class MazeTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Assets::EnsureLoaded();
        // Sounds, skeleton and template are registered first, because the level is instantiated
        // from them further down.
        for (const char* s : {"core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 600.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
        coretest::RegisterFixtureTemplate("core/Maze", "Maze.json");
        AddDataManager();
        auto* audioNode = scene->CreateRoot("AudioManager");
        audio = audioNode->AddComponent<AudioManager>();
        audio->musicSource = audioNode->CreateChild("Music")->AddComponent<engine::AudioSource>();
        // The volume starts at 1 so that the checks can read 0 as paused and 1 as resumed.
        audio->musicSource->SetVolume(1);
        engine::AudioRecorder::Clear();

        level = engine::Templates::Instantiate("core/Maze", canvasNode);
        ASSERT_NE(level, nullptr);
        mazeNode = level->Find("Maze");
        maze = mazeNode->GetComponent<Maze>();
        group = mazeNode->GetComponent<engine::CanvasGroup>();
        maze->Solved.Add([this] {
            ++solved;
            alphaAtSolved = group->alpha();
        });
        // The lambda only forwards to Finale. As a member coroutine, Finale keeps the fixture
        // pointer in its own frame and does not rely on the lambda's captures staying alive across
        // the wait.
        maze->SolvedUniEvent.Add(mazeNode, [this]() -> engine::Task { return Finale(); });
        Step();
    }
    // Counting on both sides of the wait tells a task that was merely started from one that was
    // run to its end.
    engine::Task Finale() {
        ++finaleStarted;
        co_await engine::Wait(mazeNode, 0.1);
        ++finaleDone;
    }
    // Press and release are sent in separate frames at the button's world position, so each tap
    // also moves the clock on by two frames. The option must exist in the template, since the node
    // is used without a null check.
    void TapStart(int option) {
        engine::Node* start = level->Find("Maze/Option" + std::to_string(option) + "/Start");
        engine::Vector2 p = start->Transform().position().xy();
        InputQueue::PointerDown(0, p);
        Step();
        InputQueue::PointerUp(0, p);
        Step();
    }
    engine::Node* Walker(int option) {
        return level->Find("Maze/Option" + std::to_string(option) + "/Walker");
    }
    float MusicVolume() const { return audio->musicSource->volume(); }

    AudioManager* audio = nullptr;
    engine::Node* level = nullptr;
    engine::Node* mazeNode = nullptr;
    Maze* maze = nullptr;
    engine::CanvasGroup* group = nullptr;
    int solved = 0, finaleStarted = 0, finaleDone = 0;
    // No real alpha is -1, so the check on this value fails if Solved was never raised.
    float alphaAtSolved = -1;
};

TEST_F(MazeTest, ShowFadesInThenPulsesAndTakesTaps) {
    maze->Show();
    EXPECT_TRUE(mazeNode->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    // At 0.2 s the panel is still fading and the tap must be ignored. The tap's two frames and the
    // next 0.2 s bring the clock to about 0.43 s, by which time the fade is complete.
    Advance(0.2);
    EXPECT_FALSE(group->interactable());
    TapStart(1);  // not interactable yet: nothing starts
    EXPECT_TRUE(level->Find("Maze/Option1/Start")->ActiveSelf());
    Advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(engine::Tween::IsTweening(&Walker(1)->Transform()));
    EXPECT_TRUE(engine::Tween::IsTweening(&Walker(2)->Transform()));
    Advance(0.3);
    EXPECT_GT(Walker(1)->Transform().localScale().x, 1.05f);
}

TEST_F(MazeTest, WrongPathThenCorrectPath) {
    maze->Show();
    Advance(0.5);
    TapStart(1);
    // Walking: pulses stopped, hint hidden, no second choice, walk sound looped, "Sound_1" looped.
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(level->Find("Maze/Hint")->ActiveSelf());
    EXPECT_FALSE(level->Find("Maze/Option1/Start")->ActiveSelf());
    EXPECT_FALSE(engine::Tween::IsTweening(&Walker(2)->Transform()));
    auto* sound = level->Find("Sound")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(sound->clip().name(), "core/walk1");
    EXPECT_TRUE(sound->loop());
    auto* spine1 = Walker(1)->GetComponent<engine::SkeletonView>();
    EXPECT_TRUE(SpineHelper::SpineHelper::IsPlayingAnimation(spine1, "Sound_1"));
    EXPECT_TRUE(spine1->AnimationState().GetCurrent(0)->Loop());
    // A tap on the other option during the walk must do nothing; its Start button would be hidden
    // if the choice had been taken.
    TapStart(2);
    EXPECT_TRUE(level->Find("Maze/Option2/Start")->ActiveSelf());

    Advance(1.0);  // the wrong walk arrives
    EXPECT_EQ(sound->clip().name(), "core/wrong");
    EXPECT_FALSE(sound->loop());
    EXPECT_FALSE(Walker(1)->ActiveSelf());
    EXPECT_FALSE(spine1->AnimationState().GetCurrent(0));
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(solved, 0);
    EXPECT_FALSE(engine::Tween::IsTweening(&Walker(2)->Transform()));  // the pulses do not resume

    TapStart(2);
    EXPECT_EQ(sound->clip().name(), "core/walk2");
    engine::Vector3 end = level->Find("Maze/Option2/P2")->Transform().position();
    // The arrival is bracketed: not yet solved 1.45 s after the tap, solved once by 1.55 s. The
    // later 0.2 s is longer than the 0.1 s wait in Finale, so the task can finish.
    Advance(1.45);
    EXPECT_EQ(solved, 0);
    Advance(0.1);
    EXPECT_EQ(solved, 1);
    EXPECT_FLOAT_EQ(alphaAtSolved, 1);  // raised while the panel is fully visible
    EXPECT_EQ(finaleStarted, 1);
    EXPECT_EQ(sound->clip().name(), "core/correct");
    EXPECT_TRUE(Walker(2)->ActiveSelf());
    EXPECT_NEAR(Walker(2)->Transform().position().x, end.x, 0.5);
    EXPECT_NEAR(Walker(2)->Transform().position().y, end.y, 0.5);
    Advance(0.2);
    EXPECT_EQ(finaleDone, 1);
    EXPECT_EQ(solved, 1);
}

TEST_F(MazeTest, MusicStaysPausedUntilTheMazeDeactivates) {
    maze->Show();
    Advance(0.5);
    TapStart(2);
    ASSERT_TRUE(engine::Tween::IsTweening(&Walker(2)->Transform()));
    // Both loops share this counter, so a maze that never gets solved or never deactivates ends in
    // a failed check instead of hanging the run.
    int frames = 0;
    while (solved == 0 && frames++ < 200) Step();
    ASSERT_EQ(solved, 1);
    double arrival = engine::Time::time();
    // An ending that pauses the music before the maze is gone is undone when it deactivates.
    audio->PauseMusic();
    while (mazeNode->ActiveSelf() && frames++ < 400) {
        EXPECT_FLOAT_EQ(MusicVolume(), 0);
        Step();
    }
    EXPECT_FALSE(mazeNode->ActiveSelf());
    // The maze stays for 0.9 s after the arrival. Both moments are only seen at frame ends, so the
    // tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(engine::Time::time() - arrival, 0.9, 1.5 / 60);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    EXPECT_FALSE(level->Find("Sound")->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(MazeTest, ShowingAgainRestartsTheFadeAndThePulsesButKeepsUsedButtonsHidden) {
    maze->Show();
    Advance(0.5);
    TapStart(1);
    Advance(1.0);
    TapStart(2);
    // The walk takes about 1.5 s and the panel stays 0.9 s longer, about 2.4 s in all, so 2.5 s is
    // enough for the maze to deactivate itself.
    Advance(1.5 + 1.0);
    ASSERT_FALSE(mazeNode->ActiveSelf());
    maze->Show();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    Advance(0.45);
    EXPECT_TRUE(engine::Tween::IsTweening(&Walker(2)->Transform()));
    EXPECT_FALSE(level->Find("Maze/Option1/Start")->ActiveSelf());
    EXPECT_FALSE(level->Find("Maze/Option2/Start")->ActiveSelf());
    // Showing the maze again must not raise Solved a second time.
    EXPECT_EQ(solved, 1);
}

TEST_F(MazeTest, DestroyingTheLevelWithTheMazeShownResumesTheMusic) {
    maze->Show();
    Advance(0.2);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    // The level is destroyed in the middle of the fade, before any choice, so the music can only
    // come back through the maze's teardown and not through a finished round.
    engine::Destroy(level);
    Step();
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

}  // namespace
