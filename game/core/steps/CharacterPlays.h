#pragma once
// CharacterPlays: a component of a character level that plays on the character's view
// itself (a tool, the companion, a template-wired reaction) and says what it plays there, so the
// validator checks it against the skeleton the level's view shows, as it checks the steps
// (game/core/steps/SkeletonPlays.h). PlaysOn is the view it plays on, or null for "the level's
// character" (a component that finds the character at run time); a component whose view is some
// other view (a tool's own rig) is not checked here. Declare every name in every branch.

#include "engine/anim/SkeletonView.h"
#include "game/core/steps/SkeletonPlays.h"

class CharacterPlays {
public:
    virtual ~CharacterPlays() = default;
    virtual const engine::SkeletonView* PlaysOn() const = 0;
    virtual void DeclarePlays(SkeletonPlays& plays) const = 0;
};
