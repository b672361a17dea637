#pragma once
// While the app is in the background (the debug key F3, the window minimised) the game gets no
// input and no time, as a phone app behind another one. The app's frame loop asks the gate
// before each frame:
// - every queued input event is dropped except the keys bound as key hooks (F3 brings the app
//   back; F1, F2 and F4 keep working), which pass so their hooks run;
// - the frame runs with no time passing (delta 0), and only when it has something to deliver:
//   the first frame after leaving (it carries the pause notification, on which saved data is
//   flushed) or a hooked key.
// In front the gate lets everything through unchanged.

namespace platform {

class BackgroundGate {
public:
    struct Decision {
        bool runFrame = true;
        double delta = 0;
    };
    // `delta`: the real time the frame would step.
    Decision Before(double delta);

private:
    bool _wasInBackground = false;
};

}  // namespace platform
