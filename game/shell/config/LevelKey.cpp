/*
 * Converts level keys to text and checks numbers against the ENGINE_ENUM table, so a key missing
 * from that table prints as digits and is refused as a number.
 */
#include "game/shell/config/LevelKey.h"

#include <cctype>

std::string ToString(LevelKey key) {
    const char* name = engine::EnumTraits<LevelKey>::Desc().NameOf(static_cast<int>(key));
    return name ? std::string(name) : std::to_string(static_cast<int>(key));
}

std::string ToLowerName(LevelKey key) {
    std::string s = ToString(key);
    // std::tolower is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool TryLevelKeyFromNumber(int number, LevelKey& out) {
    if (!engine::EnumTraits<LevelKey>::Desc().NameOf(number)) return false;
    out = static_cast<LevelKey>(number);
    return true;
}
