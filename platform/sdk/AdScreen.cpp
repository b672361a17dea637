#include "platform/sdk/AdScreen.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdLayout.h"

namespace platform {

void AdScreen::Play(AdSlot slot, const AdFormatScenario& f, bool rewarded, AdShowHandlers h, Raise raise) {
    // One full-screen ad at a time, as on a phone: a second show fails and leaves the first alone.
    if (f.show == ShowOutcome::ShowFailure || _showing) {
        raise(0, [failed = h.failed, busy = _showing] {
            if (failed) failed(busy ? "Another ad is already showing." : "Show failure (ad scenario)");
        });
        return;
    }
    const int gen = ++_generation;
    _showing = true;
    _format = ScenarioPath(slot);
    _closable = !rewarded;
    _countdownEnd = engine::Time::realtimeSinceStartup() + (rewarded ? f.showSeconds : 0);
    // The app goes to the background under the ad, as on a phone: the game stands still.
    Device::StandIns().lifecycle.FullScreenAdOpened();
    raise(0, h.opened);
    const bool grants = rewarded && f.show == ShowOutcome::Reward;
    auto finish = [this, gen, closed = h.closed, raise] {
        if (gen != _generation || !_showing) return;
        _showing = false;
        _close = nullptr;
        // The app comes back first; the game hears of the close once it runs again. A late tap
        // on the close button that is gone does not reach what lay under it.
        Device::StandIns().lifecycle.FullScreenAdClosed();
        if (_interactive) engine::Input::SwallowPressesIn(kFullScreenCloseButton, kCloseGraceSeconds);
        raise(SdkScheduler::kNextFrame, closed);
    };
    if (_interactive) {
        _close = finish;
        if (rewarded) {
            // The countdown belongs to the screen, so it runs on the scheduler's own (main) side.
            raise(f.showSeconds, [this, gen, grants, reward = h.reward] {
                if (gen != _generation) return;
                _closable = true;
                if (grants && reward) reward();
            });
        }
        return;
    }
    if (f.show == ShowOutcome::ClickAndLeave) raise(f.showSeconds / 2, h.clicked);
    if (grants) raise(f.showSeconds, h.reward);
    // The close is scheduled last so that at the same instant it follows the reward.
    raise(f.showSeconds, [finish] { finish(); });
}

ShowingAd AdScreen::Showing() const {
    ShowingAd s;
    s.showing = _showing;
    if (!_showing) return s;
    s.format = _format;
    s.countdown = std::max(0.0, _countdownEnd - engine::Time::realtimeSinceStartup());
    s.closable = _closable;
    return s;
}

bool AdScreen::PressClose() {
    if (!_showing || !_closable || !_close) return false;
    auto close = std::move(_close);
    close();
    return true;
}

void AdScreen::Reset() {
    ++_generation;
    _showing = false;
    _closable = false;
    _close = nullptr;
}

}  // namespace platform
