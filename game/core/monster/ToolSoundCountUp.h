#pragma once
// ToolSoundCountUp: the count-up replay of a tool's sound. The timer grows by the frame time on
// each working frame or drag event; when it reaches the threshold (the clip length plus the
// step's extra) it is set to 0 and the sound plays, with a 100 ms vibration when the step asks
// for one. Pick-up arms it at the threshold, so the sound starts at once when the tool is taken.

#include "game/shell/audio/AudioType.h"

class ToolSoundCountUp {
public:
    ToolSoundCountUp(::AudioType sound, float extra, bool vibrate)
        : _sound(sound), _extra(extra), _vibrate(vibrate) {}

    // The clip length plus the extra; read from the audio manager at every call, so a step may
    // build the replay before the manager has loaded its clips.
    float Threshold() const;
    void PickUp() { _timer = Threshold(); }
    void Tick(float deltaTime);

    float Timer() const { return _timer; }

private:
    ::AudioType _sound;
    float _extra;
    bool _vibrate;
    float _timer = 0;
};
