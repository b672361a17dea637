/*
 * Turns an AudioType into its registered name, or its decimal number when unnamed.
 */
#include "game/shell/audio/AudioType.h"

std::string ToString(AudioType type) {
    const int v = static_cast<int>(type);
    if (const char* name = engine::EnumTraits<AudioType>::Desc().NameOf(v)) return name;
    return std::to_string(v);
}
