#pragma once
// A shipped level template with its character's rig swapped for another level's, built by the
// checking loader: what the validator says about it. Every view showing `rig` shows `other`
// instead; `startingFrom` / `startingTo` (optional) put the view's starting animation right for the
// new rig. Without them, a swapped view whose starting animation or first skin the new rig lacks
// starts on one the new rig has (its "idle", else its first animation), so the template's faults
// are those of what the level plays, not the view's own fields.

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

// A level of the shipped level list and the skeleton its character view shows: the view its level
// controller (a character level's or a monster level's) hands its steps. `rig` is empty, with the
// reason in `problem`, when the template does not build or names no such view.
struct LevelRig {
    std::string level;  // the template's file stem ("Orange" for levels/Orange)
    std::string rig;
    std::string problem;
};

// Every level of the shipped list that has content, in the list's order.
std::vector<LevelRig> ShippedLevelRigs();

// Of `rigs` other than `rig`, the one sharing the fewest animation names with it (the first by
// name among equals): the rig a swap test gives the level, so that as much as possible of what
// the level plays is missing from it.
std::string MostUnlikeRig(const std::string& rig, const std::vector<std::string>& rigs);

}  // namespace support
