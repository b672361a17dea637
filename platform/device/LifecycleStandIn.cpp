/*
 * Turns window events, ads and direct calls into pause and focus notifications that are recorded
 * and queued with the world. The higher-level calls check the background, focus and ad flags
 * first, so a repeated one sends nothing, and they all go through SendPause and SendFocus.
 */
#include "platform/device/LifecycleStandIn.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace platform {

const char* ToString(LifecycleEvent e) {
    switch (e) {
        case LifecycleEvent::Pause:
            return "Pause";
        case LifecycleEvent::Resume:
            return "Resume";
        case LifecycleEvent::FocusLost:
            return "FocusLost";
        case LifecycleEvent::FocusGained:
            return "FocusGained";
        case LifecycleEvent::Quit:
            return "Quit";
    }
    return "Unknown";
}

void LifecycleStandIn::SendPause(bool paused) {
    _records.push_back({paused ? LifecycleEvent::Pause : LifecycleEvent::Resume, Stamp::Now()});
    if (paused) engine::Input::ReleaseHeldPointers();
    engine::World::Get().QueueApplicationPause(paused);
}

void LifecycleStandIn::SendFocus(bool focused) {
    // The flag changes at once, although components hear of it later, because the focus checks of
    // calls made in the same frame rely on it.
    _focused = focused;
    _records.push_back({focused ? LifecycleEvent::FocusGained : LifecycleEvent::FocusLost, Stamp::Now()});
    engine::World::Get().QueueApplicationFocus(focused);
}

void LifecycleStandIn::Quit() {
    // Latched until Reset: a second request is neither recorded nor passed to the world.
    if (_quit) return;
    _quit = true;
    _records.push_back({LifecycleEvent::Quit, Stamp::Now()});
    engine::Log::Info("Application quit requested");
    engine::World::Get().Quit();
}

void LifecycleStandIn::EnterBackground() {
    if (_background) return;
    _background = true;
    engine::Log::Info("Application goes to the background");
    SendPause(true);
    // Focus may have gone before the app was left, for example to another window; then just the
    // pause is sent and no second FocusLost is recorded.
    if (_focused) SendFocus(false);
}

void LifecycleStandIn::ReturnToForeground() {
    if (!_background) return;
    _background = false;
    engine::Log::Info("Application returns from the background");
    SendPause(false);
    if (!_focused) SendFocus(true);
}

void LifecycleStandIn::FullScreenAdOpened() {
    if (_adShowing) return;
    // An ad has its own flag and leaves _background alone, so IsInBackground() does not turn true
    // because of an ad.
    _adShowing = true;
    engine::World::Get().SetSuspended(true);
    SendPause(true);
    if (_focused) SendFocus(false);
}

void LifecycleStandIn::FullScreenAdClosed() {
    if (!_adShowing) return;
    _adShowing = false;
    engine::World::Get().SetSuspended(false);
    SendPause(false);
    // If the app is in the background when the ad closes, focus stays lost; ReturnToForeground
    // gives it back later.
    if (!_focused && !_background) SendFocus(true);
}

bool LifecycleStandIn::ToggleBackground() {
    if (_background)
        ReturnToForeground();
    else
        EnterBackground();
    return _background;
}

void LifecycleStandIn::OnWindowFocus(bool focused) {
    // EnterBackground has already cleared _focused, so a focus-lost event that the window sends
    // after minimising stops here instead of being queued twice.
    if (focused == _focused) return;
    // A background app regains focus only by coming back.
    if (focused && _background) return;
    SendFocus(focused);
}

void LifecycleStandIn::Reset() {
    _records.clear();
    _background = false;
    _focused = true;
    _quit = false;
    _adShowing = false;
}

}  // namespace platform
