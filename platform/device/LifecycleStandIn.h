#pragma once
// The lifecycle stand-in: queues pause and focus notifications with the engine world (delivered
// in phase 1 of the next frame) and records every notification and the quit request.
//
// Leaving the app (the window minimised, or the debug key) sends pause(true) then focus(false);
// coming back sends pause(false) then focus(true): within a frame pause and resume come before
// focus. Leaving while already in the background, or coming back while in front, does nothing;
// a focus change to the focus already held does nothing. SendPause / SendFocus themselves (used
// by tests) always send. Every pause lets go of the held pointers (engine::Input), as a phone
// cancels its touches: each held item gets its release once.
//
// A full-screen ad (interstitial, rewarded video, splash, app-open) puts the app in the
// background as on a phone: the ad stand-ins call FullScreenAdOpened / FullScreenAdClosed, which
// send pause(true) and focus(false) / pause(false) and focus(true) and hold the game's clocks
// (engine::World::SetSuspended) in between; the ad's own timeline runs on the device's real time.

#include <vector>

#include "platform/device/LifecycleService.h"
#include "platform/device/Stamp.h"

namespace platform {

enum class LifecycleEvent { Pause, Resume, FocusLost, FocusGained, Quit };

const char* ToString(LifecycleEvent e);

struct LifecycleRecord {
    LifecycleEvent event;
    Stamp at;
};

class LifecycleStandIn : public LifecycleService {
public:
    void SendPause(bool paused) override;
    void SendFocus(bool focused) override;
    void Quit() override;

    // ---- what the window and the debug keys call ----
    void EnterBackground();
    void ReturnToForeground();
    // Leaves the app when in front, comes back when in the background; returns true when the
    // app is now in the background.
    bool ToggleBackground();
    void OnWindowMinimized() { EnterBackground(); }
    void OnWindowRestored() { ReturnToForeground(); }
    void OnWindowFocus(bool focused);
    // The window's close button: the app quits as it does when the game asks.
    void OnWindowCloseRequested() { Quit(); }

    void FullScreenAdOpened();
    void FullScreenAdClosed();
    bool FullScreenAdShowing() const { return _adShowing; }

    bool IsInBackground() const { return _background; }
    bool HasFocus() const { return _focused; }
    bool QuitRequested() const { return _quit; }

    const std::vector<LifecycleRecord>& Records() const { return _records; }
    void Reset();

private:
    std::vector<LifecycleRecord> _records;
    bool _background = false;
    bool _focused = true;
    bool _quit = false;
    bool _adShowing = false;
};

}  // namespace platform
