#pragma once
// FinalState: what a played level leaves on screen, as text and as a hash, for the whole-game
// regression (a level that ends differently after a change shows as a changed hash).
//
// The text walks the level's tree depth first, children in order, one line per node: its path
// from the level root, whether it is active (an inactive node's children are left out), its
// world position rounded to whole points, the picture of an Image, and for a skeleton view its
// skeleton, skin, the animation of every track and the attachment each slot shows. Only what
// the headless run decides goes in (no wall-clock times, no addresses), so the same run gives
// the same text on every machine and build.

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace autoplay {

class FinalState {
public:
    // The text of the tree under `root` (empty for null).
    static std::string Describe(const engine::Node* root);
    // 64-bit FNV-1a of the text.
    static std::uint64_t Hash(const std::string& text);
    // Hash(Describe(root)) as 16 hex digits.
    static std::string HashHex(const engine::Node* root);
};

}  // namespace autoplay
