#pragma once
// A character level's steps on the real game: the walkthrough played up to a step, then the test
// acts with the harness's gestures. The helpers every level's step tests reach for: the tool
// bar's slot states, waiting for a drag-interface tool to take presses, sound and vibration times
// after a moment, a template's faults, the ending from the maze's solution, and a level left
// mid-way that must leave nothing of itself behind.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/autoplay/Autoplay.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/maze/Maze.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "platform/device/Device.h"
#include "tests/e2e/GameBoot.h"

namespace leveltest {

constexpr double kFrame = 1.0 / 60.0;

class LevelStepsTest : public e2e::LevelRunTest {
public:
    using State = UIItemTool::ToolState;

    State SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }

    // The index of the run's first step of that kind (the run's length: none).
    std::size_t First(const std::string& run, autoplay::WalkStep::Kind kind) const {
        const auto& steps = walkthrough.FindRun(run)->steps;
        std::size_t i = 0;
        while (i < steps.size() && steps[i].kind != kind) ++i;
        return i;
    }

    // Steps until the drag-interface tool has arrived and takes presses.
    void StepUntilDraggable(const std::string& path) {
        ASSERT_TRUE(harness->StepUntil(
            [&] {
                engine::Node* n = Level(path);
                auto* drag = n ? n->GetComponent<RyxDrag::DragByInterface>() : nullptr;
                return n && n->ActiveInHierarchy() && drag && drag->CanDrag();
            },
            240))
            << path << " never became draggable";
    }
    // Plays the accept run up to the tap on `slot` and waits for the tool to take presses.
    void PlayToSlot(int slot, const std::string& tool) {
        PlayPrefix("accept", SlotTap("accept", slot) + 1);
        StepUntilDraggable(tool);
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(tool)));
        harness->Step(3);  // the step's set-up after the arrival (callbacks, hints)
    }
    // Moves the pressed pointer from `from` to `to` in `frames` moves.
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int frames = 8) {
        for (int i = 1; i <= frames; ++i)
            harness->Move(
                engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    // Game times of the clip's plays from `from` on, counted from it.
    static std::vector<double> PlaysAfter(const std::string& clip, double from) {
        std::vector<double> out;
        for (double t : PlaysOf(clip))
            if (t >= from - 1e-9) out.push_back(t - from);
        return out;
    }
    // Real times of the vibrations from `from` on, counted from it.
    static std::vector<double> VibrationsAfter(double from) {
        std::vector<double> out;
        for (const auto& r : platform::Device::StandIns().vibration.Records())
            if (r.at.realTime >= from - 1e-9) out.push_back(r.at.realTime - from);
        return out;
    }
    // The times one by one, each within `tolerance` (a frame, by default).
    static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected,
                            const char* what, double tolerance = kFrame + 1e-6) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " #" << i;
    }

    // Registers the template text under `name` and tells whether one of its faults names `field`.
    static bool FaultNames(const std::string& name, const std::string& text, const std::string& field) {
        engine::Templates::Register(name, text, name + ".json");
        const engine::Template* tpl = engine::Templates::Find(name);
        EXPECT_NE(tpl, nullptr) << name;
        bool named = false;
        for (const auto& f : tpl ? tpl->Faults() : std::vector<engine::DataFault>{})
            if (f.ToString().find(field) != std::string::npos) named = true;
        return named;
    }

    // When the maze was solved, on the game clock and the real one.
    struct Solved {
        double time = -1;
        double realTime = -1;
    };
    // Plays `run` up to its last step (the tap on the maze's correct path), then that tap, and steps
    // until "~/Maze" reports the solution.
    Solved PlayToTheMazesSolution(const std::string& run) {
        const auto& steps = walkthrough.FindRun(run)->steps;
        PlayPrefix(run, steps.size() - 1);
        Maze* maze = Level("~/Maze")->GetComponent<Maze>();
        EXPECT_NE(maze, nullptr);
        if (!maze) return {};
        maze->Solved.Add([this] {
            _solved.time = engine::Time::time();
            _solved.realTime = engine::Time::unscaledTime();
        });
        autoplay::WalkRun last;
        last.name = "the correct path";
        last.steps = {steps.back()};
        last.expect.screen.clear();
        autoplay::WalkthroughPlayer tap(walkthrough, last);
        EXPECT_EQ(tap.Play(), autoplay::WalkthroughPlayer::Status::Passed) << tap.error();
        EXPECT_TRUE(harness->StepUntil([&] { return _solved.time >= 0; }, 600));
        return _solved;
    }

    // A moment to leave the level at: the first `steps` of `run`, then until the character shows
    // `animation` (empty: no wait) and `extraSeconds` more.
    struct LeaveAt {
        std::string what;
        std::string run;
        std::size_t steps;
        std::string animation;
        double extraSeconds;
    };
    // What the level, opened again at once, must not hear of the left one.
    struct LeftBehind {
        std::size_t replaySteps = 2;     // of the run played on the new level
        double seconds = 10;             // watched afterwards
        std::vector<std::string> clips;  // the left level's clips that must not play again
    };
    // Home at each moment (a run on a boot of its own), the level again at once up to its first
    // slot, where the old waits would land, and nothing of the old level runs on: the first slot
    // open and the later ones locked, none of its clips, no vibration, no offer listener left, no
    // maze, the character shown, no finish screen and no offer.
    void ExpectLeavingLeavesNothingBehind(const std::vector<LeaveAt>& moments, const LeftBehind& left) {
        for (const LeaveAt& c : moments) {
            SCOPED_TRACE(c.what);
            ASSERT_NE(FreshRun(c.run), nullptr);
            PlayPrefix(c.run, c.steps);
            if (!c.animation.empty()) {
                ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == c.animation; }, 600));
            }
            harness->StepSeconds(c.extraSeconds);
            ASSERT_FALSE(Screen<FinishScreen>()->isShowing);
            ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
            const std::size_t listeners =
                UIScreenAdsTool::OnAcceptWatchAds.Count() + UIScreenAdsTool::OnRefuseWatchAds.Count();
            PlayPrefix(c.run, left.replaySteps);
            std::vector<std::size_t> plays;
            for (const std::string& clip : left.clips) plays.push_back(PlaysOf(clip).size());
            const std::size_t vibrations = Vibrations();
            harness->StepSeconds(left.seconds);
            for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(SlotState(slot), State::Locked) << slot;
            EXPECT_EQ(SlotState(0), State::Unlocked);
            for (std::size_t i = 0; i < left.clips.size(); ++i)
                EXPECT_EQ(PlaysOf(left.clips[i]).size(), plays[i]) << left.clips[i];
            EXPECT_EQ(Vibrations(), vibrations);
            EXPECT_EQ(listeners, 0u) << "the left level answers no later offer";
            EXPECT_FALSE(Level("~/Maze")->ActiveSelf());
            EXPECT_FLOAT_EQ(Level("~/Character/Skeleton")->GetComponent<engine::CanvasGroup>()->alpha(),
                            1.0f);
            EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
            EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
            EXPECT_TRUE(Faults().empty()) << Faults().front();
            ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
        }
    }

private:
    Solved _solved;  // set by the maze's solution (the subscription lives as long as the level)
};

}  // namespace leveltest
