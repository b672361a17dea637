#pragma once
// ToolSoundCountDown: the count-down replay of a tool's sound while it works. Each working frame
// both timers drop by the frame time; at or below 0 the sound plays and its timer becomes the
// clip length plus the step's margin, and the step vibrates 100 ms and its timer becomes 0.3 s.
// Start (when holding starts) sets both timers to 0, so the sound and the first vibration come on
// the first working frame.

#include "game/shell/audio/AudioType.h"

class ToolSoundCountDown {
public:
    static constexpr float kVibrationInterval = 0.3f;

    ToolSoundCountDown(::AudioType sound, float margin) : _sound(sound), _margin(margin) {}

    void Start() { _soundTimer = _vibrationTimer = 0; }
    // One working frame of deltaTime seconds.
    void Tick(float deltaTime);

    float SoundTimer() const { return _soundTimer; }

private:
    ::AudioType _sound;
    float _margin;
    float _soundTimer = 0;
    float _vibrationTimer = 0;
};
