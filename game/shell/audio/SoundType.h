#pragma once
// How a MorviSound plays its clip.

#include "engine/core/Fields.h"

enum class SoundType : int {
    DontRewind = 0,  // stop, then play again from the start
    Rewind = 1,      // play unless that clip is already playing
    Loop = 2,        // play looping, without stopping first
};

ENGINE_ENUM(SoundType, {"DontRewind", 0}, {"Rewind", 1}, {"Loop", 2});
