#pragma once
// The ads take the taps that land on them, as on a phone where they are views above the game.
// Run in the input phase before the game's own input, on every pointer event queued (the window,
// input scripts, tests and the walkthrough player alike):
// - while a full-screen ad shows, every pointer event is the ad's; a lift on its close button
//   closes it (in the window; headless the scenario closes it);
// - a press that starts on the banner or the medium rectangle belongs to that view: its moves
//   and lift never reach the game, and a lift still on the view is a click on the ad (recorded
//   by the MAX stand-in, which raises the view's click event). A press that started on the game
//   stays the game's wherever it goes.

#include <map>

namespace platform {

class AdTouches {
public:
    void Route();
    void Reset() { _pressed.clear(); }

private:
    enum class View { FullScreen, Banner, MRec };
    std::map<int, View> _pressed;  // pointer id -> the ad view it pressed
};

}  // namespace platform
