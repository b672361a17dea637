#pragma once
// Layers by number (0..31) and name, and masks of them (bit n = layer n). The built-in names are
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; data may name the
// user layers 8..31. A node's layer is its name (Node::Layer()); colliders and contact filters use
// the number.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class LayerMask {
public:
    // The layer number of a name, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // The name of a layer number, or "" when it has none (or is out of range).
    static std::string LayerToName(int layer);
    // Names user layers 8..31 (built-in layers cannot be renamed). False on a bad layer.
    static bool SetLayerName(int layer, const std::string& name);
    // A mask with the named layers' bits set; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }
    static constexpr int kEverything = -1;
    static constexpr int kNothing = 0;
};

}  // namespace engine
