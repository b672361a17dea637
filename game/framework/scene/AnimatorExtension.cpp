/*
 * Answers questions about an animator's parameters and states. The search by name lives in
 * TryGetAnimation, and the name form of ContainsAnimation just discards the clip it finds.
 */
#include "game/framework/scene/AnimatorExtension.h"

#include "game/framework/text/StringExtension.h"

namespace Framework {

bool AnimatorExtension::HasParameterOfType(const engine::Animator& animator, const std::string& name,
                                           engine::AnimatorParameterType type) {
    return !name.empty() && animator.HasParameterOfType(name, type);
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator, const std::string& name) {
    const engine::AnimatorStateData* clip = nullptr;
    return TryGetAnimation(animator, name, clip);
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator,
                                          const engine::AnimatorStateData* clip) {
    // Addresses are compared, so a copy with the same name does not count, and a null clip gives
    // false.
    for (const auto& s : animator.States())
        if (&s == clip) return true;
    return false;
}

bool AnimatorExtension::TryGetAnimation(const engine::Animator& animator, const std::string& name,
                                        const engine::AnimatorStateData*& clip) {
    for (const auto& s : animator.States())
        if (StringExtension::IsMatchWith(s.name, name, EStringMatchType::Exactly_IgnoreCase)) {
            // The first match in state order wins, and clip points at the state itself, not a
            // copy.
            clip = &s;
            return true;
        }
    // A miss clears whatever the caller's pointer held before.
    clip = nullptr;
    return false;
}

}  // namespace Framework
