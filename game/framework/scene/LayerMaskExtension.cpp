/*
 * Converts between layer numbers, layer names and bit masks for both LayerMaskExtension and
 * LayerMaskHelper. Name edits go through NamesToMask, while the listing methods walk the 32 bits
 * through Contains.
 */
#include "game/framework/scene/LayerMaskExtension.h"

#include <cstdint>

#include "engine/physics/LayerMask.h"
#include "game/framework/scene/LayerMaskHelper.h"

namespace Framework {

namespace {
// The caller must keep layer within 0..31, since a wider shift is undefined. Shifting an unsigned
// 1 lets layer 31 reach the sign bit.
int Bit(int layer) {
    return static_cast<int>(std::uint32_t{1} << layer);
}
}  // namespace

int LayerMaskExtension::GetRaycastValue(int mask) {
    // Layer 3 gives 8; a number outside 0..31 gives the empty mask.
    return mask >= 0 && mask < 32 ? Bit(mask) : 0;
}

bool LayerMaskExtension::Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 &&
           (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(Bit(layer))) != 0;
}

int LayerMaskExtension::AddToMask(int mask, const std::vector<std::string>& layerNames) {
    return mask | LayerMaskHelper::NamesToMask(layerNames);
}

int LayerMaskExtension::RemoveFromMask(int mask, const std::vector<std::string>& layerNames) {
    // If no name is known the helper returns 0, and ~0 keeps every bit of the mask.
    return mask & ~LayerMaskHelper::NamesToMask(layerNames);
}

std::vector<std::string> LayerMaskExtension::MaskToNames(int mask) {
    std::vector<std::string> out;
    for (int layer = 0; layer < 32; ++layer)
        if (Contains(mask, layer))
            if (auto name = engine::LayerMask::LayerToName(layer); !name.empty()) out.push_back(name);
    return out;
}

std::vector<int> LayerMaskExtension::MaskToNumbers(int mask) {
    std::vector<int> out;
    for (int layer = 0; layer < 32; ++layer)
        if (Contains(mask, layer)) out.push_back(layer);
    return out;
}

std::string LayerMaskExtension::MaskToString(int mask, const std::string& delimiter) {
    std::string out;
    // MaskToNames returns no empty names, so out is empty only before the first one and no
    // delimiter leads the text.
    for (const auto& name : MaskToNames(mask)) out += (out.empty() ? "" : delimiter) + name;
    return out;
}

int LayerMaskHelper::NamesToMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names)
        if (int layer = engine::LayerMask::NameToLayer(n); layer >= 0) mask |= Bit(layer);
    return mask;
}

int LayerMaskHelper::LayerNumbersToMask(const std::vector<int>& numbers) {
    int mask = 0;
    for (int layer : numbers)
        if (layer >= 0 && layer < 32) mask |= Bit(layer);
    return mask;
}

}  // namespace Framework
