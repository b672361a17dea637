#pragma once
// The real game, booted headless for end-to-end runs: "Init" -> "Loading" -> "Game", then the
// lobby. Walkthroughs are read from assets/walkthroughs/ and played through the same player as
// `makeover --headless --autoplay`; LevelRunTest adds helpers to play part of a run and look at
// the level it leaves on screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/core/drag/DragDropController.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "tests/support/GameHarness.h"

namespace e2e {

class GameBootTest : public ::testing::Test {
public:
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        ASSERT_TRUE(support::GameHarness::BootToLobby()) << "the lobby did not show";
    }
    void TearDown() override { harness.reset(); }

    // Starts over from a fresh boot (a table of runs, one boot each).
    void Reboot() {
        TearDown();
        SetUp();
    }

    static autoplay::Walkthrough LoadWalkthrough(const std::string& level) {
        std::string error;
        auto w = autoplay::Walkthrough::Load(autoplay::Walkthrough::PathFor(level), error);
        EXPECT_TRUE(w) << error;
        return w ? *w : autoplay::Walkthrough{};
    }

    // Error-level lines other than the game's own trace lines.
    std::vector<std::string> Faults() const {
        std::vector<std::string> out;
        for (const std::string& t : harness->Logs().Texts(engine::LogLevel::Error))
            if (!autoplay::Autoplay::IsGameDebugLine(t)) out.push_back(t);
        return out;
    }

    static engine::Node* Level(const std::string& path) { return autoplay::WalkthroughPlayer::Resolve(path); }

    std::unique_ptr<support::GameHarness> harness;
};

// One level's walkthrough on the booted game.
class LevelRunTest : public GameBootTest {
public:
    // Boots and reads the level's walkthrough; call from the derived SetUp.
    void UseLevel(const std::string& level) {
        GameBootTest::SetUp();
        walkthrough = LoadWalkthrough(level);
    }

    // The first `count` steps of a run, with no end check: the level is left mid-way.
    autoplay::WalkRun Prefix(const std::string& runName, std::size_t count) const {
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        EXPECT_NE(run, nullptr) << runName;
        autoplay::WalkRun prefix;
        if (!run) return prefix;
        prefix.name = runName + " (first " + std::to_string(count) + " steps)";
        prefix.steps.assign(run->steps.begin(), run->steps.begin() + static_cast<std::ptrdiff_t>(count));
        prefix.expect.screen.clear();
        return prefix;
    }
    // The index of the run's step that taps the tool slot `slot`.
    std::size_t SlotTap(const std::string& runName, int slot) const {
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        std::string path = "/UICanvas/UIScreenTools/ToolFrame/Slot" + std::to_string(slot);
        for (std::size_t i = 0; run && i < run->steps.size(); ++i)
            if (run->steps[i].kind == autoplay::WalkStep::Kind::Tap && run->steps[i].path == path) return i;
        ADD_FAILURE() << "no tap on slot " << slot << " in " << runName;
        return 0;
    }
    // Plays the first `count` steps of a run.
    void PlayPrefix(const std::string& runName, std::size_t count) {
        autoplay::WalkthroughPlayer p(walkthrough, Prefix(runName, count));
        ASSERT_EQ(p.Play(), autoplay::WalkthroughPlayer::Status::Passed) << p.error();
    }

    engine::SkeletonView* Character() const {
        engine::Node* n = Level(walkthrough.character);
        return n ? n->GetComponent<engine::SkeletonView>() : nullptr;
    }
    std::string CurrentAnimation() const {
        engine::SkeletonView* v = Character();
        engine::TrackEntry e = v ? v->AnimationState().GetCurrent(0) : engine::TrackEntry();
        return e ? e->AnimationName() : "";
    }
    template <class T>
    static T* Screen() {
        return UIManager::Instance()->GetScreen<T>();
    }
    // Game times of every play of a clip, on any source.
    static std::vector<double> PlaysOf(const std::string& clip) {
        std::vector<double> out;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == clip) out.push_back(c.scaledTime);
        return out;
    }
    static std::size_t Vibrations() { return platform::Device::StandIns().vibration.Records().size(); }
    // Steps until the tool's drag controller is on (it has slid in and rests).
    void StepUntilToolRests(const std::string& path) {
        ASSERT_TRUE(harness->StepUntil(
            [&] {
                engine::Node* n = Level(path);
                auto* drag = n ? n->GetComponent<DragDropController>() : nullptr;
                return n && n->ActiveInHierarchy() && drag && drag->IsEnable();
            },
            240))
            << path << " never came to rest";
    }

    autoplay::Walkthrough walkthrough;
};

}  // namespace e2e
