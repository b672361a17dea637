#pragma once
// SkeletonPlays: what a step plays on the character skeleton its level hands it (the view given to
// Init): the animations it sets, the skins it shows and the events it waits for. A step class
// declares them by overriding DeclarePlays (MorviTransform::StepController and
// GrellTransformStepController both have one; it adds to `plays`, so a subclass calls its base's
// first). The validator then checks every declared name against the skeleton that view shows in
// the level's template, so a template whose view is swapped for another rig (or left without
// one) is a fault, not a level that stalls on an animation that never plays.
//
// Declaring is additive: a step that declares nothing is not checked. Names a step plays on other
// views (a tool's own rig) are not declared here: those views' data fields are checked where
// they are set. See docs/content.md, "What a step plays".

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/core/Node.h"
#include "engine/data/BuiltTreeChecks.h"

struct SkeletonPlays {
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    std::vector<std::string> events;

    SkeletonPlays& Animations(std::initializer_list<const char*> names) { return Add(animations, names); }
    SkeletonPlays& Skins(std::initializer_list<const char*> names) { return Add(skins, names); }
    SkeletonPlays& Events(std::initializer_list<const char*> names) { return Add(events, names); }
    // A name held in a field (level data); an empty one is left out.
    SkeletonPlays& Animation(const std::string& name) { return AddOne(animations, name); }
    SkeletonPlays& Skin(const std::string& name) { return AddOne(skins, name); }
    SkeletonPlays& Event(const std::string& name) { return AddOne(events, name); }

    bool Empty() const { return animations.empty() && skins.empty() && events.empty(); }

private:
    SkeletonPlays& Add(std::vector<std::string>& to, std::initializer_list<const char*> names) {
        for (const char* n : names) to.emplace_back(n);
        return *this;
    }
    SkeletonPlays& AddOne(std::vector<std::string>& to, const std::string& name) {
        if (!name.empty()) to.push_back(name);
        return *this;
    }
};

// Reports every name in `plays` that the skeleton `view` shows lacks, as faults of the step
// (`stepType` on `stepNode`); `levelType` names the level component that hands the view over, for
// the message when there is no view or it shows no skeleton.
void CheckSkeletonPlays(const SkeletonPlays& plays, const engine::SkeletonView* view,
                        const engine::Node& stepNode, const std::string& stepType,
                        const std::string& levelType, engine::BuiltTreeFaults& faults);
