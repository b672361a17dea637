#pragma once
// Framework::LayerMaskExtension: reading and editing layer masks (32 layers, bit n = layer n),
// with the engine's layer names (engine::LayerMask). Unknown names add or clear nothing.

#include <string>
#include <vector>

namespace Framework {

struct LayerMaskExtension {
    // 1 << mask: a layer number made into a one-layer mask.
    static int GetRaycastValue(int mask);
    static bool Contains(int mask, int layer);
    static int Inverse(int mask) { return ~mask; }
    static int AddToMask(int mask, const std::vector<std::string>& layerNames);
    static int RemoveFromMask(int mask, const std::vector<std::string>& layerNames);
    // Layers 0..31 in order; layers without a name are skipped.
    static std::vector<std::string> MaskToNames(int mask);
    static std::vector<int> MaskToNumbers(int mask);
    static std::string MaskToString(int mask, const std::string& delimiter = ", ");
};

}  // namespace Framework
