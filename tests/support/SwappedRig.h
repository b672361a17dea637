#pragma once
// A shipped level template with its character's rig swapped for another level's, built by the
// checking loader: what the validator says about it. Every view showing `rig` shows `other`
// instead; `startingFrom` / `startingTo` (optional) put the view's starting animation right for the
// new rig, else that field fault is the only one the template gets.

#include <string>
#include <vector>

namespace support {

struct RigSwap {
    const char* level;  // assets/templates/levels/<level>.json
    const char* rig;
    const char* other;
    const char* startingFrom = nullptr;
    const char* startingTo = nullptr;
};

// The template's faults as the validator prints them; a single explanatory line when the swap
// cannot be made (the template names no view of `rig`, or cannot be read).
std::vector<std::string> FaultsWithRigSwapped(const RigSwap& swap);

}  // namespace support
