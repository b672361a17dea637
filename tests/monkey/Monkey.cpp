/*
 * Plays seeded random input against the booted game and stops at the first broken check. Run
 * shuffles the levels and hands each to VisitLevel, which gets back to the lobby with Tidy, enters
 * the level by part of a walkthrough, throws events at it, restores the ad and network state and
 * then checks the saved record. The frames stepped on the way go through Timed, which checks the
 * clock and the error log; a false answer travels back up through the callers while Fail keeps the
 * reason. The random choices share _rng, so adding, dropping or reordering one draw changes
 * everything a seed does after it.
 */
#include "tests/monkey/Monkey.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/anim/SkeletonView.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/shell/config/ConfigManager.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/ui/PopupBase.h"
#include "game/shell/ui/UIManager.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/LobbyScroll.h"

namespace monkey {

namespace {

constexpr float kWidth = 1080, kHeight = 1920;
constexpr const char* kToolFrame = "/UICanvas/UIScreenTools/ToolFrame";

// Walks depth first in child order. That order decides which entry a drawn index means in Target,
// so it is part of what a seed replays. An inactive node cuts off its whole subtree, and a node
// with both components lands in both lists.
void Collect(engine::Node& n, std::vector<engine::Vector2>& buttons,
             std::vector<engine::Vector2>& characters) {
    if (!n.ActiveInHierarchy()) return;
    if (auto* b = n.GetComponent<engine::Button>(); b && b->interactable())
        buttons.push_back(support::GameHarness::CentreOf(&n));
    if (n.GetComponent<engine::SkeletonView>()) characters.push_back(support::GameHarness::CentreOf(&n));
    for (const auto& c : n.Children()) Collect(*c, buttons, characters);
}

bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.x <= kWidth && p.y >= 0 && p.y <= kHeight;
}

}  // namespace

// _shipped is copied here, so the scenario in force at construction is the one RestoreServices
// returns to. Set up another scenario before building the monkey, not after.
Monkey::Monkey(support::GameHarness& harness, std::uint32_t seed)
    : _h(harness), _rng(seed), _shipped(platform::Sdk::Context().scenario) {}

std::vector<std::string> Monkey::LevelsWithContent() {
    return autoplay::Autoplay::LevelsWithWalkthroughs();
}

// Matches by case-sensitive substring, so a line may carry a prefix or details around the listed
// text. Keep new entries specific: a short one would also let unrelated errors pass.
bool Monkey::IsExpectedError(const std::string& text) {
    // The game's own trace lines (banner, MREC and ad progress lines it logs at error level).
    if (autoplay::Autoplay::IsGameDebugLine(text)) return true;
    // The ad layers log a failed load or show at error level, as the vendors' sample callbacks
    // do; the monkey's ad faults (no fill, failed shows) provoke exactly these.
    static constexpr const char* kAdFailures[] = {
        "ad failed to load",
        "failed to load an ad",
        "Interstitial failed to load",
        "Interstitial failed to display",
        "Banner failed to load",
        "Banner view failed to load",
        "failed to open full screen content",
        "Native failed with message",
    };
    for (const char* f : kAdFailures)
        if (text.find(f) != std::string::npos) return true;
    return false;
}

bool Monkey::Fail(std::string why) {
    // Only the first reason is kept; later calls just return false, which lets callers write
    // "return Fail(...)". Event counts itself before it acts, so a failure during the third event
    // gives 3, and one while entering the first level gives 0.
    if (_failure.empty()) {
        _failure = std::move(why);
        _failedAt = _reached.events;
    }
    return false;
}

// The work here answers true, so false from Frame means a failed check and callers can return at
// once.
bool Monkey::Frame() {
    return Timed([&] {
        _h.Step();
        return true;
    });
}

// The time is taken before the log check, so only the work itself is measured. False has two
// meanings here, a failed check or no more work, and the caller tells them apart by whether
// _failure is empty.
bool Monkey::Timed(const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const bool more = work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > kStuckFrameSeconds) return Fail("a frame took " + std::to_string(seconds) + " s");
    if (!Checked()) return false;
    return more;
}

bool Monkey::Checked() {
    // _errorsSeen is a cursor into the captured errors, so each call judges only the lines added
    // since the last one. This needs the list to grow and never shrink. On an unexpected line the
    // cursor stays put, so a further call would fail on the same line.
    const std::vector<std::string> errors = _h.Logs().Texts(engine::LogLevel::Error);
    for (; _errorsSeen < errors.size(); ++_errorsSeen)
        if (!IsExpectedError(errors[_errorsSeen])) return Fail("error logged: " + errors[_errorsSeen]);
    return true;
}

// Spread is the standard deviation on each axis, so about two thirds of the draws fall within it.
// Braces evaluate left to right, which fixes x as the first draw. A point thrown past the edge is
// clamped onto the edge.
engine::Vector2 Monkey::Near(engine::Vector2 p, float spread) {
    std::normal_distribution<float> d(0, spread);
    engine::Vector2 q{p.x + d(_rng), p.y + d(_rng)};
    return {std::clamp(q.x, 0.0f, kWidth), std::clamp(q.y, 0.0f, kHeight)};
}

engine::Vector2 Monkey::Target() {
    std::vector<engine::Vector2> buttons, characters, tools;
    for (const auto& scene : engine::World::Get().Scenes())
        if (scene) Collect(scene->Root(), buttons, characters);
    if (engine::Node* frame = _h.Find(kToolFrame); frame && frame->ActiveInHierarchy())
        for (const auto& slot : frame->Children())
            if (slot->ActiveInHierarchy()) tools.push_back(support::GameHarness::CentreOf(slot.get()));
    auto keep = [](std::vector<engine::Vector2>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [](engine::Vector2 p) { return !OnScreen(p); }), v.end());
    };
    // Off-screen points go before the lists are tested for emptiness, so a list whose entries are
    // all scrolled away counts as empty below.
    keep(buttons), keep(characters), keep(tools);
    std::uniform_int_distribution<int> pick(0, 99);
    const int r = pick(_rng);
    // The list must not be empty, since size() - 1 would wrap around to a huge index; the callers
    // below test that first.
    auto any = [&](const std::vector<engine::Vector2>& v, float spread) {
        std::uniform_int_distribution<std::size_t> i(0, v.size() - 1);
        return Near(v[i(_rng)], spread);
    };
    // Each kind gets a quarter of the rolls, and the share of an empty list passes to the next
    // one. A roll of 10 with no tool slots on screen picks a character, or without characters a
    // button, or without buttons any point of the screen.
    if (r < 25 && !tools.empty()) return any(tools, 20);
    if (r < 50 && !characters.empty()) return any(characters, 250);
    if (r < 75 && !buttons.empty()) return any(buttons, 15);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    return {x(_rng), y(_rng)};
}

bool Monkey::Event() {
    ++_reached.events;
    // The event mix, in percent.
    static constexpr std::pair<Kind, int> kMix[] = {
        {Kind::Tap, 34},        {Kind::Drag, 14},        {Kind::Hold, 6},   {Kind::Rub, 10},
        {Kind::Swipe, 8},       {Kind::TwoFingerTap, 5}, {Kind::Escape, 5}, {Kind::AppSwitch, 5},
        {Kind::NetworkFlip, 4}, {Kind::AdFault, 6},      {Kind::Home, 3},
    };
    std::uniform_int_distribution<int> roll(0, 99);
    int r = roll(_rng);
    Kind kind = Kind::Tap;
    // Takes shares off the roll until it fits into one. A roll of 50 becomes 16 after Tap and 2
    // after Drag, and 2 is below 6, so it is a Hold. The shares must add up to 100: with less, the
    // rolls left over would become taps.
    for (const auto& [k, share] : kMix) {
        if (r < share) {
            kind = k;
            break;
        }
        r -= share;
    }
    using engine::InputQueue;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (!Frame()) return false;
        return true;
    };
    // Presses at the first point, moves through the others and lifts at the last, with one frame
    // after each step so the game sees them separately. The list needs at least one point. A
    // single point is a tap of two frames in which framesPerLeg plays no part; a drag of 12 frames
    // per leg takes 14.
    auto stroke = [&](std::vector<engine::Vector2> points, int framesPerLeg) {
        InputQueue::PointerDown(0, points.front());
        if (!Frame()) return false;
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int f = 1; f <= framesPerLeg; ++f) {
                InputQueue::PointerMove(
                    0, engine::Vector2::Lerp(points[i - 1], points[i], float(f) / framesPerLeg));
                if (!Frame()) return false;
            }
        InputQueue::PointerUp(0, points.back());
        return Frame();
    };
    std::uniform_int_distribution<int> small(1, 4);
    switch (kind) {
        case Kind::Tap:
            return stroke({Target()}, 1);
        case Kind::Drag: {
            const engine::Vector2 from = Target(), to = Target();
            return stroke({from, to}, 6 * small(_rng));
        }
        case Kind::Hold: {
            const engine::Vector2 p = Target();
            InputQueue::PointerDown(0, p);
            if (!frames(20 * small(_rng))) return false;
            InputQueue::PointerUp(0, p);
            return Frame();
        }
        case Kind::Rub: {
            const engine::Vector2 c = Target();
            std::vector<engine::Vector2> zigzag;
            // The limit is drawn again at every loop test. It is at least 4 and at most 10, so a
            // rub has 4 to 10 points, and the number of draws varies with it.
            for (int i = 0; i < 2 + 2 * small(_rng); ++i) zigzag.push_back(Near(c, 120));
            return stroke(zigzag, 4);
        }
        case Kind::Swipe: {
            const engine::Vector2 from = Target();
            return stroke({from, Near(from, 600)}, 3);
        }
        case Kind::TwoFingerTap: {
            // The second finger starts near the first, and both go down and up within the same
            // frames.
            const engine::Vector2 a = Target(), b = Near(a, 150);
            InputQueue::PointerDown(0, a);
            InputQueue::PointerDown(1, b);
            if (!Frame()) return false;
            InputQueue::PointerUp(0, a);
            InputQueue::PointerUp(1, b);
            return Frame();
        }
        case Kind::Escape:
            InputQueue::KeyPress(engine::Key::Back);
            return frames(2);
        case Kind::AppSwitch:
            // This call is a toggle, so the two must stay paired: the second brings the game back
            // after 10 to 40 frames.
            platform::Device::ToggleBackground();
            if (!frames(small(_rng) * 10)) return false;
            platform::Device::ToggleBackground();
            return frames(2);
        case Kind::NetworkFlip:
            platform::Device::ToggleOffline();
            // Mirrors the toggle above so that RestoreServices knows whether one more is needed;
            // the two lines must change together.
            _offline = !_offline;
            return frames(1);
        case Kind::AdFault: {
            // Starts from the scenario now in force, not from _shipped, so faults pile up during a
            // visit until RestoreServices. The edits are made on a copy and count only once
            // SetScenario is called.
            platform::AdScenario s = platform::Sdk::Context().scenario;
            std::uniform_int_distribution<int> slot(0, static_cast<int>(platform::AdSlot::Count) - 1);
            platform::AdFormatScenario& f = s.formats[static_cast<std::size_t>(slot(_rng))];
            switch (small(_rng)) {
                case 1:
                    f.fill = {false};
                    break;
                case 2:
                    f.show = platform::ShowOutcome::ShowFailure;
                    break;
                case 3:
                    f.show = platform::ShowOutcome::ClosedEarly;
                    break;
                default:
                    f.thread = f.thread == platform::CallbackThread::Main ? platform::CallbackThread::Other
                                                                          : platform::CallbackThread::Main;
            }
            platform::Sdk::SetScenario(s);
            return frames(1);
        }
        case Kind::Home:
            // The result is not looked at here; Tidy insists on reaching the lobby before the next
            // visit.
            autoplay::Autoplay::BackToLobby();
            return frames(1);
    }
    return true;
}

void Monkey::RestoreServices() {
    platform::Sdk::SetScenario(_shipped);
    if (_offline) {
        platform::Device::ToggleOffline();
        _offline = false;
    }
}

bool Monkey::SavedRecordHolds() {
    DataManager* dm = DataManager::Instance();
    DataUser* live = dm ? dm->GetData<DataUser>() : nullptr;
    if (!live) return Fail("the user record is gone");
    // Saves first and then reads the stored record back, so the comparison covers writing and
    // reading as well as the live values.
    dm->SaveAllData();
    DataSaveUser saved;
    std::string error;
    if (!DataManager::TryLoadData("DataUser", saved, error))
        return Fail("the saved user record cannot be read: " + error);
    const DataSaveUser& now = live->DataSave();
    if (saved.isSoundOn != now.isSoundOn || saved.isMusicOn != now.isMusicOn ||
        saved.isVibrationOn != now.isVibrationOn || saved.isNoAd != now.isNoAd)
        return Fail("the saved switches differ from the game's");
    if (_unlocked.size() < saved.LevelProgress.size()) _unlocked.resize(saved.LevelProgress.size(), false);
    for (std::size_t i = 0; i < saved.LevelProgress.size(); ++i) {
        // Compare before updating: _unlocked still holds what earlier visits saw. A level seen
        // unlocked once stays true there, so a later locked state fails.
        if (_unlocked[i] && !saved.LevelProgress[i].IsUnlocked)
            return Fail("level " + std::to_string(saved.LevelProgress[i].LevelIndex) + " was locked again");
        _unlocked[i] = _unlocked[i] || saved.LevelProgress[i].IsUnlocked;
    }
    const bool rated = engine::Prefs::HasKey("rate");
    if (_rated && !rated) return Fail("the rate flag was lost");
    _rated = rated;
    return true;
}

bool Monkey::VisitLevel(const std::string& level, int events) {
    if (!Tidy()) return false;
    std::string error;
    auto w = autoplay::Walkthrough::Load(autoplay::Walkthrough::PathFor(level), error);
    if (!w || w->runs.empty()) return Fail(level + ": " + error);
    // A random prefix of a random run: the level is entered as a player enters it and left
    // anywhere along the way. An entry the lobby's own rectangle ad gets in the way of (the tile
    // under it cannot be scrolled to) is tried again from the top of the list.
    std::string why;
    bool entered = false;
    for (int attempt = 0; attempt < 3 && !entered; ++attempt) {
        if (attempt > 0 && !Tidy()) return false;
        if (!support::ScrollLobbyToShow(level, [this] { return Frame(); })) return false;
        std::uniform_int_distribution<std::size_t> runPick(0, w->runs.size() - 1);
        autoplay::WalkRun run = w->runs[runPick(_rng)];
        // At least one step is always played, so each run must have one; an empty run would give
        // the invalid range 1 to 0.
        std::uniform_int_distribution<std::size_t> stepPick(1, run.steps.size());
        run.steps.resize(stepPick(_rng));
        run.name += "-prefix";
        // A prefix may stop before the run's end, so the end expectations are dropped. The screen
        // is emptied separately so that no default value of it remains.
        run.expect = {};
        run.expect.screen.clear();
        autoplay::WalkthroughPlayer player(*w, run);
        while (Timed([&] { return player.Frame(); })) {
        }
        if (!_failure.empty()) return false;
        _reached.stepsStarted += static_cast<int>(run.steps.size());
        // Entry is judged by the lobby being gone, not by the player's success. A player error is
        // therefore no failure by itself; it is only kept as the reason reported if no attempt
        // gets in.
        entered = !autoplay::Autoplay::LobbyShowing();
        why = player.error();
    }
    if (entered) {
        ++_reached.levelsEntered;
        _reached.enteredLevels.insert(level);
    } else
        _reached.notEntered.push_back(level + " (" + why + ")");
    // Events are played even when the level was not entered; they then hit whatever is showing.
    // With 0 events the visit still checks the entry and the saved record.
    for (int i = 0; i < events; ++i)
        if (!Event()) return false;
    RestoreServices();
    if (!Frame() || !Frame()) return false;
    return SavedRecordHolds();
}

namespace {
// Returns the first match in the manager's order. Being active is not enough: a popup without a
// canvas group, or whose group lets touches through, is skipped.
PopupBase* ShowingPopup() {
    if (!UIManager::HasInstance()) return nullptr;
    for (const auto& ref : UIManager::Instance()->arrPopups) {
        PopupBase* p = ref.Get();
        if (!p || !p->GetNode().ActiveInHierarchy()) continue;
        engine::CanvasGroup* group = p->canvasGroup.Get();
        if (group && group->blocksRaycasts()) return p;
    }
    return nullptr;
}

// The popup's own way out: its close (or OK) button.
engine::Node* CloseButtonOf(engine::Node& n) {
    if ((n.Name() == "CloseButton" || n.Name() == "OkButton") && n.GetComponent<engine::Button>()) return &n;
    for (const auto& c : n.Children())
        if (engine::Node* b = CloseButtonOf(*c)) return b;
    return nullptr;
}
}  // namespace

std::string Monkey::PopupShowing() {
    PopupBase* p = ShowingPopup();
    return p ? p->GetName() : "";
}

bool Monkey::Tidy() {
    // What the monkey left open is closed as a player closes it: the ad's close button, the back
    // key for popups, then Home.
    for (int attempt = 0; attempt < 6; ++attempt) {
        // A full-screen ad up (an app-open ad after a return from the background) takes every
        // press until its close button shows: wait for it, as a player does.
        for (int i = 0; i < 60 * 60 && platform::Sdk::Overlay().fullScreen.showing; ++i) {
            platform::Sdk::PressClose();
            if (!Frame()) return false;
        }
        // Both must hold: the lobby is back and no popup takes the taps. Otherwise this round
        // tries one way out, the popup's button or the back key, and the next round looks again.
        if (autoplay::Autoplay::BackToLobby() && PopupShowing().empty())
            return support::ScrollLobbyToTop([this] { return Frame(); });
        if (PopupBase* p = ShowingPopup(); p && CloseButtonOf(p->GetNode())) {
            const engine::Vector2 at = support::GameHarness::CentreOf(CloseButtonOf(p->GetNode()));
            engine::InputQueue::PointerDown(0, at);
            if (!Frame()) return false;
            engine::InputQueue::PointerUp(0, at);
        } else {
            engine::InputQueue::KeyPress(engine::Key::Back);
        }
        // The queued release or key press is handled in these frames, which also give a closing
        // popup time to go before the next round.
        for (int i = 0; i < 30; ++i)
            if (!Frame()) return false;
    }
    const std::string popup = PopupShowing();
    return Fail(popup.empty() ? "cannot get back to the lobby" : "the popup " + popup + " cannot be closed");
}

bool Monkey::Run(int events) {
    const std::vector<std::string> levels = LevelsWithContent();
    if (levels.empty()) return Fail("no level has content");
    // Errors logged before the run, such as during boot, are skipped.
    _errorsSeen = _h.Logs().Texts(engine::LogLevel::Error).size();
    // Every level once per round, in a shuffled order; a long run plays round after round.
    const int per = std::clamp(events / static_cast<int>(levels.size()), 1, kMaxEventsPerVisit);
    bool first = true;
    while (first || _reached.events < events) {
        std::vector<std::string> order = levels;
        std::shuffle(order.begin(), order.end(), _rng);
        for (const std::string& level : order) {
            // With 400 events and 7 levels, per is 57: the first round uses 399, and the second
            // gives 1 to its first level and then breaks off. With fewer events than levels, per
            // is 1 and the later levels of the first round are still visited with 0 events.
            const int n = std::min(per, std::max(0, events - _reached.events));
            if (!first && n == 0) break;
            if (!VisitLevel(level, n)) {
                // Written directly, because Fail would leave the first text unchanged.
                _failure = level + ": " + _failure;
                return false;
            }
        }
        first = false;
    }
    return Tidy();
}

}  // namespace monkey
