#pragma once
// The full-screen ad on screen, shared by both ad networks' stand-ins: plays one show by the
// scenario and raises the show's events through the network's own delivery.
//
// Headless (the default), an ad runs its scenario by itself:
//   closed          opened (and paid) at once, closed after showSeconds
//   reward          opened, the reward after showSeconds, closed right after it
//   closed_early    opened, closed after showSeconds without a reward
//   show_failure    the show fails at once (nothing opens)
// A show while another full-screen ad is up fails at once as well.
//   click_and_leave opened, clicked halfway, closed after showSeconds
// In the window (SetInteractive(true)) the ad stays until its close button is pressed; a rewarded
// ad first counts showSeconds down (the reward, when the scenario grants one, comes at zero) and
// only then shows its close button.
// While an ad is up the app is in the background (LifecycleStandIn::FullScreenAdOpened: pause,
// the game's clocks held); on its close the app resumes and the closed event reaches the game in
// the next frame, after the resume. The ad's timeline runs on the device's real time.

#include <functional>
#include <string>

#include "platform/sdk/AdScenario.h"
#include "platform/sdk/SdkRecord.h"
#include "platform/sdk/SdkScheduler.h"

namespace platform {

struct AdShowHandlers {
    std::function<void()> opened;  // also the moment of the paid event
    std::function<void()> clicked;
    std::function<void()> reward;  // rewarded formats only
    std::function<void()> closed;
    std::function<void(const std::string&)> failed;
};

class AdScreen {
public:
    // How a network raises an event `delay` real seconds from now (its thread policy inside).
    using Raise = std::function<void(double delay, std::function<void()>)>;

    void SetInteractive(bool interactive) { _interactive = interactive; }
    bool Interactive() const { return _interactive; }

    void Play(AdSlot slot, const AdFormatScenario& f, bool rewarded, AdShowHandlers h, Raise raise);
    ShowingAd Showing() const;
    // The window's close button; false when there is none on screen.
    bool PressClose();
    void Reset();

private:
    bool _interactive = false;
    bool _showing = false;
    std::string _format;
    double _countdownEnd = 0;
    bool _closable = false;
    int _generation = 0;  // a show's timers die with it
    std::function<void()> _close;
};

}  // namespace platform
