/*
 * Play only schedules a delayed call; the work happens in PlaySequence, which looks up the
 * character, starts the whole list and attaches its handlers to the first entry. The tween handle
 * is kept so that OnDestroy can cancel a call still waiting, since its lambda uses this component.
 */
#include "game/core/anim/MorviAnimations.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/AnimationHelper.h"
#include "game/core/anim/MorviAnimation.h"

ENGINE_REGISTER_COMPONENT(MorviAnimations)

void MorviAnimations::Fields(engine::FieldVisitor& v) {
    v.Field("_animationNames", _animationNames);
    v.Field("_sounds", _sounds);
    v.Field("_isEndedWithIdle", _isEndedWithIdle);
    v.Field("_delay", _delay);
    v.Field("_mixDuration", _mixDuration, 0.2f);
    v.Field("OnComplete", OnComplete);
    v.Method("Play", &MorviAnimations::Play);
}

void MorviAnimations::Play() {
    delayTween = engine::Tween::DelayedCall(
        _delay, [this] { PlaySequence(); }, true);
    delayTween.SetTarget(this);
}

void MorviAnimations::PlaySequence() {
    // Read when the delay ends, not in Play, so the character that is current by then gets the
    // sequence.
    engine::SkeletonView* character = MorviAnimation::Character.Get();
    if (!character) return;
    std::vector<std::string> names;
    names.reserve(_animationNames.size());
    for (const auto& n : _animationNames) names.push_back(n.name);
    engine::TrackEntry first =
        Parvik::AnimationHelper::SetAnimations(character, names, _isEndedWithIdle, _mixDuration);
    if (!first) return;
    Parvik::AnimationHelper::OnComplete(
        first, [this] { OnComplete.Invoke(); }, this);
    first->Event.Add(
        [this](engine::TrackEntry, const engine::EventData& e) {
            if (e.name != kSoundEvent || _sounds.empty()) return;
            // The reference is copied out first, because erase shifts the remaining elements over
            // the front one.
            engine::Ref<MorviSound> sound = _sounds.front();
            _sounds.erase(_sounds.begin());
            if (sound) sound->Play();
        },
        this);
}

void MorviAnimations::OnDestroy() {
    if (delayTween.IsActive()) engine::Tween::Kill(delayTween);
}
