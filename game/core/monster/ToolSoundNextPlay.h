#pragma once
// ToolSoundNextPlay: the next-play-time replay of a tool's sound. While the tool works, the sound
// plays when the time since start-up has passed the stored time, which then becomes the current
// time plus the clip length.

#include "game/shell/audio/AudioType.h"

class ToolSoundNextPlay {
public:
    explicit ToolSoundNextPlay(::AudioType sound) : _sound(sound) {}

    // One working moment at `now` seconds since start-up.
    void Tick(double now);

    double NextPlayTime() const { return _nextPlayTime; }

private:
    ::AudioType _sound;
    double _nextPlayTime = 0;
};
