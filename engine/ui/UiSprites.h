#pragma once
// What the UI needs to know about a catalogue sprite: its pixel size, its placeholder colour and
// the PNG file that replaces the placeholder (empty when there is none). The lookup goes to the
// sprite catalogue; tests and tools may install their own.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

struct UiSpriteInfo {
    Vector2 size{0, 0};
    Color color = Color::white();
    std::string file;  // absolute or working-directory relative path; empty: draw the placeholder
};

class UiSprites {
public:
    using Lookup = std::function<std::optional<UiSpriteInfo>(const std::string& name)>;
    // Null: back to the default lookup (the sprite catalogue). World::Reset() also goes back.
    static void SetLookup(Lookup lookup);
    static std::optional<UiSpriteInfo> Find(const std::string& name);
};

}  // namespace engine
