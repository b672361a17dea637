/*
 * Converts between layer names, numbers and bit masks through one shared table of 32 names. The
 * table starts with the built-in names and SetLayerName fills the user slots. Slots without a name
 * hold an empty string.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"

namespace engine {

namespace {
std::array<std::string, 32> Builtins() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Builtins();
    return names;
}
StaticResetRegistrar resetNames([] { Names() = Builtins(); });
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this an empty name would match slot 3, the first unnamed one.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two slots share a name, the lowest number wins.
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[layer];
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 8 || layer >= 32) {
        Log::Errorf("LayerMask: layer {} cannot be named '{}' (user layers are 8..31)", layer, name);
        return false;
    }
    Names()[layer] = name;
    return true;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
