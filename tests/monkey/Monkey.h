#pragma once
// Monkey: seeded random play of the booted game, for hardening. From the lobby it visits every
// level with content (the configured levels that have a walkthrough, so a level added later is
// covered without a word here): it enters the level by a random prefix of one of its walkthrough
// runs, then throws random events at it - taps, drags, holds, rubs, swipes and two-finger taps
// over what is on screen (biased toward the tool bar, the character and the buttons), Escape, app
// switches, network flips, ad faults (no fill, failed shows, early closes, callbacks on the other
// thread) and Home - and goes back to the lobby.
//
// Every frame is checked: no error-level line outside the short list of lines the game logs on
// purpose (IsExpectedError), no frame that takes longer than kStuckFrameSeconds of wall time.
// After each level the saved user record must not have gone backwards: an unlocked level stays
// unlocked, the rate flag once set stays set, and the stored switches are the game's own.
//
// The same seed and event count give the same events, so a failure is replayed by its seed, and
// the events up to the first failing one are the shortest failing prefix.

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/shell/data/DataSaveUser.h"
#include "platform/sdk/AdScenario.h"
#include "tests/support/GameHarness.h"

namespace monkey {

struct Reached {
    int events = 0;
    int levelsEntered = 0;                // level visits that left the lobby
    std::set<std::string> enteredLevels;  // the levels among them
    int stepsStarted = 0;                 // walkthrough steps played in levels
    std::vector<std::string> notEntered;  // levels whose entry did not leave the lobby, with why
};

class Monkey {
public:
    static constexpr double kStuckFrameSeconds = 10;
    // Events of one level visit before Home (a long run visits the levels round after round).
    static constexpr int kMaxEventsPerVisit = 200;

    Monkey(support::GameHarness& harness, std::uint32_t seed);

    // Levels the monkey visits, in the level list's order.
    static std::vector<std::string> LevelsWithContent();
    // An error-level line the game logs on purpose, or one the monkey's own faults provoke.
    static bool IsExpectedError(const std::string& text);

    // Plays `events` events spread over every level (at least one level visit each). False at the
    // first failed check; failure() says what and at which event.
    bool Run(int events);
    const std::string& failure() const { return _failure; }
    int failedAt() const { return _failedAt; }
    const Reached& reached() const { return _reached; }

private:
    enum class Kind {
        Tap,
        Drag,
        Hold,
        Rub,
        Swipe,
        TwoFingerTap,
        Escape,
        AppSwitch,
        NetworkFlip,
        AdFault,
        Home
    };

    bool VisitLevel(const std::string& level, int events);
    bool Event();
    // One world frame, then the checks.
    bool Frame();
    // Runs `work` (one frame's work; false when there is no more), timing it, then the checks.
    bool Timed(const std::function<bool()>& work);
    bool Checked();
    bool Fail(std::string why);
    engine::Vector2 Target();
    engine::Vector2 Near(engine::Vector2 p, float spread);
    bool SavedRecordHolds();
    // The name of a popup that takes the taps ("" when none).
    static std::string PopupShowing();
    // Closes what the monkey left open and goes back to the lobby (a failed check when it cannot).
    bool Tidy();
    void RestoreServices();

    support::GameHarness& _h;
    std::mt19937 _rng;
    std::size_t _errorsSeen = 0;
    Reached _reached;
    std::string _failure;
    int _failedAt = -1;
    bool _offline = false;
    platform::AdScenario _shipped;
    std::vector<bool> _unlocked;  // per level index, once seen unlocked
    bool _rated = false;
};

}  // namespace monkey
