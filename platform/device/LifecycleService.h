#pragma once
// The application lifecycle between the phone and the game. The phone sends pause(true) when the
// app goes to the background and pause(false) when it comes back ("resumed from background"),
// and focus(bool) separately when the app loses or regains input focus. Both reach every active,
// enabled component in phase 1 of the next frame (OnApplicationPause / OnApplicationFocus), before
// key and pointer input. The game asks to quit through Quit().

namespace platform {

class LifecycleService {
public:
    virtual ~LifecycleService() = default;
    virtual void SendPause(bool paused) = 0;
    virtual void SendFocus(bool focused) = 0;
    // Ends the application through engine::World::Quit (OnApplicationQuit on every active
    // component, then the preferences flush; the frame loop stops).
    virtual void Quit() = 0;
};

}  // namespace platform
