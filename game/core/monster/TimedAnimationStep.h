#pragma once
// TimedAnimationStep: the shape shared by the steps that ask nothing of the player. When begun,
// the monster plays a named animation on track 0 (not looped, replacing what played) or changes
// its skin, objects of the level appear, move or fade, sounds and vibrations come at fixed times,
// the progress bar may follow a float tween, and the step finishes after a fixed time whatever
// the animation's length: from a delayed call (After / FinishAfter), at the end of a routine's
// waits, or when a tween completes. Every delayed call dies with the step and with the level's
// "GAMEPLAY" kill; every routine wait ends with the step; so a level left mid-step hears no later
// sound, sees no object change and gets no OnStepFinish.
//
// A timed step derives this class only for these shorthands; the level sees a
// GrellTransformStepController like any other.

#include <functional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/MonsterStepHelpers.h"

class TimedAnimationStep : public GrellTransformStepController {
protected:
    // On track 0 of the monster; an unknown name is logged by the skeleton and changes nothing.
    engine::TrackEntry PlayAnimation(const std::string& animationName, bool loop = false);
    // The skin, with the slots back to their setup pose.
    void SetSkin(const std::string& skinName);

    engine::TweenHandle After(float seconds, std::function<void()> fn) {
        return MonsterStepHelpers::Delay(this, seconds, std::move(fn));
    }
    engine::TweenHandle FinishAfter(float seconds) {
        return After(seconds, [this] { Finish(); });
    }
    engine::TweenHandle TweenProgress(float from, float to, float duration, float delay = 0) {
        return MonsterStepHelpers::ProgressTween(this, from, to, duration, delay);
    }

    static void SetShown(engine::Node* node, bool shown) {
        if (node) node->SetActive(shown);
    }
    static void SetShown(engine::Component* component, bool shown) {
        if (component) component->GetNode().SetActive(shown);
    }
};
