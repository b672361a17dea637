/*
 * Plays the configured animation on one character shared by all instances through a static weak
 * reference. Play goes through PlayOnCharacter, which derived components can also call with their
 * own completion callback, and each completion raises OnComplete. GetCurrentAnimation reads the
 * same character's track 0, whoever started the entry there.
 */
#include "game/core/anim/MorviAnimation.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/AnimationHelper.h"

ENGINE_REGISTER_COMPONENT(MorviAnimation)

engine::Ref<engine::SkeletonView> MorviAnimation::Character;

// Character is static, so it outlives any one level or component; the registered reset puts it
// back to none.
static engine::StaticResetRegistrar resetMorviAnimationCharacter([] { MorviAnimation::Character = nullptr; });

void MorviAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("_animationName", _animationName);
    v.Field("_loop", _loop);
    v.Field("OnComplete", OnComplete);
    v.Method("Play", &MorviAnimation::Play);
    v.Method("SetAnimationName", &MorviAnimation::SetAnimationName);
}

engine::TrackEntry MorviAnimation::PlayOnCharacter(std::function<void()> onDone) {
    engine::SkeletonView* character = Character.Get();
    if (!character) return {};
    return Parvik::AnimationHelper::SetAnimation(character, _animationName.name, _loop, std::move(onDone),
                                                 this);
}

void MorviAnimation::Play() {
    PlayOnCharacter([this] { OnComplete.Invoke(); });
}

std::pair<std::string, bool> MorviAnimation::GetCurrentAnimation() {
    engine::SkeletonView* character = Character.Get();
    if (!character) return {"", false};
    engine::TrackEntry current = character->AnimationState().GetCurrent(0);
    // An empty animation is an entry without a pose of its own, so it is reported as nothing
    // playing.
    if (!current || current->IsEmptyAnimation()) return {"", false};
    return {current->AnimationName(), current->Loop()};
}
