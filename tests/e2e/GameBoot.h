#pragma once
// The real game, booted headless for end-to-end runs: "Init" -> "Loading" -> "Game", then the
// lobby. Walkthroughs are read from assets/walkthroughs/ and played through the same player as
// `makeover --headless --autoplay`; LevelRunTest adds helpers to play part of a run and look at
// the level it leaves on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/monster/LevelController.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenJudge.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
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
    // The node exists and is active in the hierarchy.
    static bool Shown(const std::string& path) {
        engine::Node* n = Level(path);
        return n && n->ActiveInHierarchy();
    }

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

    // The run `name`, on a boot of its own: the first run of a test plays on the boot of SetUp,
    // every later one reboots first (a table of runs, one boot each).
    const autoplay::WalkRun* FreshRun(const std::string& name) {
        if (_runsPlayed++ > 0) Reboot();
        const autoplay::WalkRun* run = walkthrough.FindRun(name);
        EXPECT_NE(run, nullptr) << "no run " << name;
        return run;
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
    // The path of the tool bar's slots, less the slot number.
    static constexpr const char* kSlotPath = "/UICanvas/UIScreenTools/ToolFrame/Slot";
    // The index of the run's step that taps the tool slot `slot`.
    std::size_t SlotTap(const std::string& runName, int slot) const {
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        std::string path = kSlotPath + std::to_string(slot);
        for (std::size_t i = 0; run && i < run->steps.size(); ++i)
            if (run->steps[i].kind == autoplay::WalkStep::Kind::Tap && run->steps[i].path == path) return i;
        ADD_FAILURE() << "no tap on slot " << slot << " in " << runName;
        return 0;
    }
    // The indices of the run's steps that begin a step of the level: every tap on a tool slot and
    // every ad offer answered (a monster level begins its ad steps with the offer), in order.
    std::vector<std::size_t> LevelStepStarts(const std::string& runName) const {
        std::vector<std::size_t> out;
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        for (std::size_t i = 0; run && i < run->steps.size(); ++i) {
            const autoplay::WalkStep& s = run->steps[i];
            if ((s.kind == autoplay::WalkStep::Kind::Tap && s.path.rfind(kSlotPath, 0) == 0) ||
                s.kind == autoplay::WalkStep::Kind::Offer)
                out.push_back(i);
        }
        return out;
    }
    // Plays the first `count` steps of a run.
    void PlayPrefix(const std::string& runName, std::size_t count) {
        autoplay::WalkthroughPlayer p(walkthrough, Prefix(runName, count));
        ASSERT_EQ(p.Play(), autoplay::WalkthroughPlayer::Status::Passed) << p.error();
    }
    // Plays the run's steps [from, to) on from where the level is now.
    void PlaySteps(const std::string& runName, std::size_t from, std::size_t to) {
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        ASSERT_NE(run, nullptr) << runName;
        ASSERT_LE(from, to);
        ASSERT_LE(to, run->steps.size());
        autoplay::WalkRun part;
        part.name = runName + " steps " + std::to_string(from) + ".." + std::to_string(to);
        part.steps.assign(run->steps.begin() + static_cast<std::ptrdiff_t>(from),
                          run->steps.begin() + static_cast<std::ptrdiff_t>(to));
        part.expect.screen.clear();
        autoplay::WalkthroughPlayer p(walkthrough, part);
        ASSERT_EQ(p.Play(), autoplay::WalkthroughPlayer::Status::Passed) << p.error();
    }
    // The index of the run's `n`-th step (0-based) on `path`.
    std::size_t StepOn(const std::string& runName, const std::string& path, int n = 0) const {
        const autoplay::WalkRun* run = walkthrough.FindRun(runName);
        int left = n;
        for (std::size_t i = 0; run && i < run->steps.size(); ++i)
            if (run->steps[i].path == path && left-- == 0) return i;
        ADD_FAILURE() << "no step " << n << " on " << path << " in " << runName;
        return run ? run->steps.size() : 0;
    }
    // The level step's controller of type T at "~/Steps/<step>".
    template <class T>
    static T* StepOf(const std::string& step) {
        engine::Node* n = Level("~/Steps/" + step);
        EXPECT_NE(n, nullptr) << step;
        return n ? n->GetComponent<T>() : nullptr;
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
    // The attachment a slot of the character shows now ("" for nothing).
    std::string SlotShows(const std::string& slot) const {
        engine::SkeletonView* view = Character();
        if (!view || !view->SkeletonData()) return "<no skeleton>";
        const int index = view->SkeletonData()->FindSlot(slot);
        if (index < 0) return "<no slot " + slot + ">";
        const auto& state = view->Skeleton().Slots()[static_cast<std::size_t>(index)];
        return state.attachment ? *state.attachment : "";
    }
    template <class T>
    static T* Screen() {
        return UIManager::Instance()->GetScreen<T>();
    }
    // The monster level being played, or null (a character level, none at all).
    static GrellTransform::LevelController* MonsterLevel() {
        engine::Node* root = autoplay::WalkthroughPlayer::LevelRoot();
        return root ? root->GetComponent<GrellTransform::LevelController>() : nullptr;
    }
    // The names of the monster level's steps that count as failed, in the level's step list order.
    static std::vector<std::string> FailedSteps() {
        std::vector<std::string> failed;
        if (GrellTransform::LevelController* level = MonsterLevel())
            for (const auto& step : level->Steps())
                if (step && !step->IsSuccess) failed.push_back(step->GetNode().Name());
        return failed;
    }

    // What the screens showed while a run played.
    struct Watched {
        std::vector<std::string> offers;  // the offer screen's picture (sprite name), each time it opened
        bool progressShown = false;       // the progress bar showed at some point
        bool judged = false;              // the judge screen showed (monster levels)
        int judgeShows = 0;               // how many times it opened
        GrellTransform::JudgeType judge = GrellTransform::JudgeType::None;  // the verdict it showed
        int score = -1;                                                     // the score it drew
    };
    // Plays the run to its end, recording the offers, the progress bar and the judge; `eachFrame`
    // runs after every frame for a level's own checks.
    static Watched PlayWatching(autoplay::WalkthroughPlayer& player,
                                const std::function<void()>& eachFrame = {}) {
        Watched w;
        bool adsShowing = false, judgeShowing = false;
        while (player.Frame()) {
            auto* ads = Screen<UIScreenAdsTool>();
            if (ads->isShowing && !adsShowing) w.offers.push_back(ads->ItemImage()->sprite().name);
            adsShowing = ads->isShowing;
            if (Screen<UIScreenProgress>()->isShowing) w.progressShown = true;
            auto* judge = Screen<UIScreenJudge>();
            if (judge->isShowing && !judgeShowing) {
                ++w.judgeShows;
                if (!w.judged) {
                    w.judged = true;
                    if (GrellTransform::LevelController* level = MonsterLevel())
                        w.judge = level->GetJudgeType();
                    w.score = judge->LastScore();
                }
            }
            judgeShowing = judge->isShowing;
            if (eachFrame) eachFrame();
        }
        return w;
    }
    // A run played to its end: what the screens showed, the character's animations in order, and
    // the first game time of each moment (-1: never).
    struct RunEnd {
        bool passed = false;
        Watched watched;
        std::vector<std::string> played;
        double finishAt = -1;                 // the finish screen showed
        double offerAt = -1;                  // the offer showed
        double answerAt = -1;                 // the offer hid again (answered)
        std::map<std::string, double> shown;  // the character first showed each watched animation
        double Shown(const std::string& animation) const {
            auto it = shown.find(animation);
            return it == shown.end() ? -1 : it->second;
        }
    };
    // Plays the run `runName` on a boot of its own (FreshRun) to its end, noting the moments of
    // RunEnd and when the character first shows each of `animations`; `eachFrame` runs after every
    // frame for a level's own checks. A run that does not pass is a failure (and `passed` false).
    RunEnd PlayToTheEnd(const std::string& runName, const std::vector<std::string>& animations = {},
                        const std::function<void(const autoplay::WalkthroughPlayer&)>& eachFrame = {}) {
        RunEnd end;
        const autoplay::WalkRun* run = FreshRun(runName);
        if (!run) return end;
        autoplay::WalkthroughPlayer player(walkthrough, *run);
        end.watched = PlayWatching(player, [&] {
            const double now = engine::Time::time();
            if (end.finishAt < 0 && Screen<FinishScreen>()->isShowing) end.finishAt = now;
            if (!animations.empty()) {
                const std::string current = CurrentAnimation();
                for (const std::string& a : animations)
                    if (current == a && !end.shown.count(a)) end.shown[a] = now;
            }
            const bool offerShown = Screen<UIScreenAdsTool>()->isShowing;
            if (end.offerAt < 0 && offerShown) end.offerAt = now;
            if (end.offerAt >= 0 && end.answerAt < 0 && !offerShown) end.answerAt = now;
            if (eachFrame) eachFrame(player);
        });
        end.passed = player.passed();
        EXPECT_TRUE(end.passed) << player.error() << " after "
                                << ::testing::PrintToString(player.animations());
        end.played = player.animations();
        return end;
    }
    // The companion handed its rectangle, with the character, to the finish screen: the character
    // loops `finale` at (0, `y`) in the companion, scaled `scale`. Returns the companion's node.
    static engine::Node* ExpectCompanionOnTheFinishScreen(const std::string& finale, float y, float scale) {
        engine::Node& finish = Screen<FinishScreen>()->CharacterContainer()->GetNode();
        engine::Node* companion = finish.Find("Companion");
        EXPECT_NE(companion, nullptr) << "no companion on the finish screen";
        engine::Node* character = finish.Find("Companion/Character/Skeleton");
        EXPECT_NE(character, nullptr);
        if (!character) return companion;
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        EXPECT_TRUE(current);
        if (current) {
            EXPECT_EQ(current->AnimationName(), finale);
            EXPECT_TRUE(current->Loop());
        }
        EXPECT_EQ(character->Transform().anchoredPosition().x, 0);
        EXPECT_EQ(character->Transform().anchoredPosition().y, y);
        EXPECT_FLOAT_EQ(character->Transform().localScale().x, scale);
        return companion;
    }
    // The level's final sound `clip` played once, with the final animation (at `finalAt`), and the
    // finish screen `seconds` after it.
    static void ExpectFinalThenFinish(const std::string& clip, double finalAt, double finishAt,
                                      double seconds) {
        const std::vector<double> finals = PlaysOf(clip);
        ASSERT_EQ(finals.size(), 1u) << clip;
        EXPECT_NEAR(finals[0], finalAt, 0.02) << clip;
        EXPECT_NEAR(finishAt - finalAt, seconds, 0.05) << "the finish screen after the final";
    }

    // Game times of every play of a clip, on any source.
    static std::vector<double> PlaysOf(const std::string& clip) {
        std::vector<double> out;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == clip) out.push_back(c.scaledTime);
        return out;
    }
    static std::size_t Vibrations() { return platform::Device::StandIns().vibration.Records().size(); }
    // The layout rule of a place the player must reach (a tool, a target): its world rectangle
    // inside the 1080 x 1920 screen, above the tool bar and the banner strip under it (260 + 150)
    // and below the top band (180).
    static void ExpectClearOfTheBands(engine::Node* n, const std::string& what) {
        ASSERT_NE(n, nullptr) << what;
        constexpr float kBottom = 260 + 150, kTop = 1920 - 180;
        const engine::Rect r = ItemHelper::GetWorldRect(&n->Transform());
        EXPECT_GT(std::abs(r.width), 0) << what;  // a mirrored or rotated item has a negative width
        EXPECT_GE(std::min(r.x, r.x + r.width), 0) << what;
        EXPECT_LE(std::max(r.x, r.x + r.width), 1080) << what;
        EXPECT_GE(std::min(r.y, r.y + r.height), kBottom) << what;
        EXPECT_LE(std::max(r.y, r.y + r.height), kTop) << what;
    }
    // The world rectangle of the level's node at `path`.
    static engine::Rect WorldRect(const std::string& path) {
        engine::Node* n = Level(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? ItemHelper::GetWorldRect(&n->Transform()) : engine::Rect{};
    }
    // The level's lobby tile shows `tilePicture`, and tapping it (the first step of `run`) opens
    // the level with `icons` in the tool bar's five slots, in order.
    void ExpectTileOpensLevelWithIcons(LevelKey key, const std::string& tilePicture, const std::string& run,
                                       const std::vector<std::string>& icons) {
        const UILevelItem* tile = nullptr;
        for (const auto& item : Screen<UIScreenLevelSelection>()->ListItemLevels())
            if (item && item->LevelKey() == key) tile = item.Get();
        ASSERT_NE(tile, nullptr) << "no " << tilePicture << " tile in the lobby";
        EXPECT_EQ(tile->_avatar->sprite().name, tilePicture);
        PlayPrefix(run, 1);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), key);
        ASSERT_NE(autoplay::WalkthroughPlayer::LevelRoot(), nullptr);
        const auto& slots = Screen<UIScreenTools>()->ToolList();
        ASSERT_EQ(slots.size(), icons.size());
        for (std::size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(slots[i]->GetNode().Find("Icon")->GetComponent<engine::Image>()->sprite().name,
                      icons[i])
                << "slot " << i;
    }

    // A step's places the player must reach, checked once its tool rests: the tool, its targets
    // and what else the step shows (`fixed`) clear of the bands, and the tool's working part
    // (`part`; empty: the whole tool) resting on none of the targets.
    struct ReachCase {
        int slot;
        std::string tool;
        std::string part;
        std::vector<std::string> targets;
        std::vector<std::string> fixed = {};
    };
    // Plays `run` on from its first `played` steps to each case's slot tap in turn (cases in run
    // order), lets the step settle `settle` seconds (slid in, zoomed in) and checks the case.
    void ExpectStepsReachable(const std::string& run, const std::vector<ReachCase>& cases,
                              std::size_t played = 0, double settle = 1.0) {
        const autoplay::WalkRun* found = walkthrough.FindRun(run);
        ASSERT_NE(found, nullptr) << run;
        for (const ReachCase& c : cases) {
            SCOPED_TRACE(c.tool);
            const std::size_t tap = SlotTap(run, c.slot) + 1;
            ASSERT_GE(tap, played) << "cases out of run order";
            ASSERT_NO_FATAL_FAILURE(PlaySteps(run, played, tap));
            played = tap;
            harness->StepSeconds(settle);
            ASSERT_TRUE(Shown(c.tool));
            ExpectClearOfTheBands(Level(c.tool), c.tool);
            const std::string& working = c.part.empty() ? c.tool : c.part;
            ASSERT_NE(Level(working), nullptr) << working;
            for (const std::string& t : c.targets) {
                ExpectClearOfTheBands(Level(t), t);
                if (engine::Node* target = Level(t)) {
                    EXPECT_FALSE(
                        ItemHelper::IsOverlapping(&Level(working)->Transform(), &target->Transform(), false))
                        << working << " rests on " << t;
                }
            }
            for (const std::string& f : c.fixed) ExpectClearOfTheBands(Level(f), f);
        }
    }

    // The reach check on a boot per step (the companion levels): `run` played to `extraSteps` past
    // the slot's tap, then until the first tool shows and `settle` seconds more; every tool and
    // target inside the screen and clear of the bands, and no tool resting on an active target
    // (with `hiddenTargets`, on a hidden one either).
    struct BootReachCase {
        int slot;
        std::vector<std::string> tools;
        std::vector<std::string> targets;
        std::size_t extraSteps = 2;
        double settle = 1.5;
        bool hiddenTargets = false;
    };
    void ExpectStepsReachableFromBoot(const std::string& level, const std::string& run,
                                      const std::vector<BootReachCase>& cases) {
        for (const BootReachCase& c : cases) {
            SCOPED_TRACE("slot " + std::to_string(c.slot));
            ASSERT_FALSE(c.tools.empty());
            if (&c != &cases.front()) Reboot();
            walkthrough = LoadWalkthrough(level);
            PlayPrefix(run, SlotTap(run, c.slot) + c.extraSteps);
            ASSERT_TRUE(harness->StepUntil([&] { return Shown(c.tools.front()); }, 400));
            harness->StepSeconds(c.settle);
            for (const std::string& tool : c.tools) ExpectClearOfTheBands(Level(tool), tool);
            for (const std::string& target : c.targets) {
                ExpectClearOfTheBands(Level(target), target);
                for (const std::string& tool : c.tools) {
                    if (Level(tool) && Level(target)) {
                        EXPECT_FALSE(ItemHelper::IsOverlapping(&Level(tool)->Transform(),
                                                               &Level(target)->Transform(), !c.hiddenTargets))
                            << tool << " rests on " << target;
                    }
                }
            }
        }
    }

    // The centre of the level's node at `path`, in screen pixels.
    static engine::Vector2 Centre(const std::string& path) {
        return support::GameHarness::CentreOf(Level(path));
    }
    // Presses the tool (once no ad covers it) and carries it so that its part `by` comes onto
    // `to`, in `frames` moves; the pointer stays down at `pointer`.
    void CarryOnto(const std::string& tool, const std::string& by, const std::string& to, int frames = 12) {
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(tool)));
        const engine::Vector2 start = Centre(tool);
        const engine::Vector2 end = Centre(to) - (Centre(by) - start);
        harness->Press(start);
        for (int i = 1; i <= frames; ++i)
            harness->Move(
                engine::Vector2::Lerp(start, end, static_cast<float>(i) / static_cast<float>(frames)));
        pointer = end;
    }
    // Presses the tool (once no ad covers it) and carries it by `by` from its place, in `frames`
    // moves; the pointer stays down at `pointer`.
    void CarryBy(const std::string& tool, engine::Vector2 by, int frames = 12) {
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(tool)));
        const engine::Vector2 start = Centre(tool);
        harness->Press(start);
        for (int i = 1; i <= frames; ++i)
            harness->Move(start + by * (static_cast<float>(i) / static_cast<float>(frames)));
        pointer = start + by;
    }
    engine::Vector2 pointer;  // where CarryOnto or CarryBy left the pointer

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

    // Which presses of a step get a Home shortly after them.
    enum class PressMoments { Every, OneAtRandom, FirstAndLast };
    struct LeaveCase {
        std::string run;
        unsigned seed = 1;
        double settleSeconds = 6;  // how long nothing of the old level may happen afterwards
        std::string clipPrefix;    // the level's own clips ("ufo/")
        int afterMax = 45;         // frames after a press
        PressMoments presses = PressMoments::Every;
        // The run's steps that begin each level step (LevelStepStarts); empty: the taps on the
        // five tool slots, as in a character level.
        std::vector<std::size_t> stepStarts;
    };
    // Home at seeded moments of each step of a run: one anywhere in the step, and
    // shortly after its presses (when a tap's or a hit's delayed sounds and vibrations are
    // pending). Moments are counted from a press, so they fall at the same point of the level in
    // every run. Afterwards nothing of the old level runs on (no sound of its own, no vibration,
    // no level screen, no error) and the level still plays to its end.
    void ExpectHomeAtRandomMomentsLeavesCleanly(const LeaveCase& c) {
        using autoplay::WalkthroughPlayer;
        SCOPED_TRACE(c.run);
        const autoplay::WalkRun* found = walkthrough.FindRun(c.run);
        ASSERT_NE(found, nullptr) << c.run;
        const autoplay::WalkRun& run = *found;
        std::vector<std::size_t> starts = c.stepStarts;
        if (starts.empty())
            for (int slot = 0; slot < 5; ++slot) starts.push_back(SlotTap(c.run, slot));
        const int steps = static_cast<int>(starts.size());

        // A reference run gives each step's span in frames, from the action that begins it to the
        // next one (the last step: to the finish screen), and the frames of every press after the
        // lobby tile's. Presses are counted from there: how many drags the lobby needs to bring the
        // tile into view depends on where the previous run left its scroll.
        std::vector<int> spans(starts.size() + 1, -1);
        std::vector<int> presses;
        {
            WalkthroughPlayer reference(walkthrough, run);
            std::size_t lobbyPresses = 0;
            while (reference.Frame()) {
                if (reference.stepIndex() == 0) lobbyPresses = reference.pressFrames().size();
                for (int s = 0; s < steps; ++s)
                    if (spans[s] < 0 && reference.stepIndex() >= static_cast<int>(starts[s]))
                        spans[s] = reference.frames();
            }
            ASSERT_TRUE(reference.passed()) << reference.error();
            spans[steps] = reference.frames();
            presses.assign(reference.pressFrames().begin() + static_cast<std::ptrdiff_t>(lobbyPresses),
                           reference.pressFrames().end());
            ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
        }

        std::mt19937 random(c.seed);
        for (int step = 0; step < steps; ++step) {
            std::vector<std::size_t> stepPresses;
            for (std::size_t i = 0; i < presses.size(); ++i)
                if (presses[i] >= spans[step] && presses[i] < spans[step + 1]) stepPresses.push_back(i);
            ASSERT_FALSE(stepPresses.empty());
            std::uniform_int_distribution<int> anywhere(0, spans[step + 1] - presses[stepPresses[0]] - 1);
            std::uniform_int_distribution<int> after(1, c.afterMax);
            std::vector<std::pair<std::size_t, int>> moments;
            moments.push_back({stepPresses[0], anywhere(random)});
            if (c.presses == PressMoments::Every) {
                for (std::size_t i : stepPresses) moments.push_back({i, after(random)});
            } else if (c.presses == PressMoments::OneAtRandom) {
                std::uniform_int_distribution<std::size_t> which(0, stepPresses.size() - 1);
                const std::size_t press = stepPresses[which(random)];
                moments.push_back({press, after(random)});
            } else {
                moments.push_back({stepPresses.front(), after(random)});
                moments.push_back({stepPresses.back(), after(random)});
            }
            for (auto [press, offset] : moments) {
                SCOPED_TRACE("step " + std::to_string(step + 1) + ", Home " + std::to_string(offset) +
                             " frames after press " + std::to_string(press));
                WalkthroughPlayer player(walkthrough, run);
                std::size_t lobbyPresses = 0;
                while ((player.stepIndex() == 0 || player.pressFrames().size() <= lobbyPresses + press) &&
                       player.Frame()) {
                    if (player.stepIndex() == 0) lobbyPresses = player.pressFrames().size();
                }
                const std::size_t at = lobbyPresses + press;
                const int frame = player.pressFrames().size() > at ? player.pressFrames()[at] + offset : 0;
                while (player.frames() < frame && player.Frame()) {
                }
                ASSERT_EQ(player.status(), WalkthroughPlayer::Status::Running) << player.error();
                player.Abort();
                harness->Logs().Clear();

                ASSERT_TRUE(autoplay::Autoplay::BackToLobby());
                EXPECT_EQ(WalkthroughPlayer::LevelRoot(), nullptr);
                const std::size_t audioCalls =
                    engine::AudioRecorder::Calls(engine::AudioCallKind::Play).size();
                const std::size_t vibrations = Vibrations();
                harness->StepSeconds(c.settleSeconds);
                const auto plays = engine::AudioRecorder::Calls(engine::AudioCallKind::Play);
                for (std::size_t i = audioCalls; i < plays.size(); ++i)
                    EXPECT_NE(plays[i].clip.rfind(c.clipPrefix, 0), 0u)
                        << plays[i].clip << " played after leaving";
                EXPECT_EQ(Vibrations(), vibrations);
                EXPECT_TRUE(Screen<UIScreenLevelSelection>()->isShowing);
                EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
                EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
                EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
                EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
                EXPECT_TRUE(Faults().empty()) << Faults().front();
            }
        }

        WalkthroughPlayer again(walkthrough, run);
        EXPECT_EQ(again.Play(), WalkthroughPlayer::Status::Passed) << again.error();
        EXPECT_TRUE(Faults().empty());
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby());  // ready for another run
    }

    autoplay::Walkthrough walkthrough;

private:
    int _runsPlayed = 0;
};

}  // namespace e2e
