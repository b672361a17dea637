#pragma once
// Framework::AnimatorExtension: queries on the engine's keyframe (state-machine) animator. Its
// clips are its states' clips, named as the states.

#include <string>

#include "engine/anim/Animator.h"

namespace Framework {

struct AnimatorExtension {
    // False for an empty name.
    static bool HasParameterOfType(const engine::Animator& animator, const std::string& name,
                                   engine::AnimatorParameterType type);
    // Clip names compared without regard to case.
    static bool ContainsAnimation(const engine::Animator& animator, const std::string& name);
    // That very clip.
    static bool ContainsAnimation(const engine::Animator& animator, const engine::AnimatorStateData* clip);
    static bool TryGetAnimation(const engine::Animator& animator, const std::string& name,
                                const engine::AnimatorStateData*& clip);
};

}  // namespace Framework
