/*
 * Hides its own node when the watched skeleton starts one of the listed animations. The
 * subscription lasts from OnEnable to OnDisable.
 */
#include "game/levels/UFO/SkeletonAttachment.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(SkeletonAttachment)

void SkeletonAttachment::Fields(engine::FieldVisitor& v) {
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_hideOnAnimations", _hideOnAnimations);
}

void SkeletonAttachment::OnEnable() {
    if (!_skeletonGraphic) return;
    // Remembered apart from _skeletonGraphic so that the token goes back to the view that issued
    // it, even if the field has changed since.
    _subscribed = _skeletonGraphic;
    _token = _skeletonGraphic->AnimationState().Start.Add(
        [this](engine::TrackEntry entry) { OnAnimationStart(entry); }, this);
}

void SkeletonAttachment::OnDisable() {
    if (_subscribed && _token) _subscribed->AnimationState().Start.Remove(_token);
    _subscribed.Reset();
    _token = 0;
}

void SkeletonAttachment::OnAnimationStart(engine::TrackEntry entry) {
    // Starts on other tracks are ignored, even when their animation is in the list.
    if (!entry || entry->TrackIndex() != 0) return;
    const std::string& name = entry->AnimationName();
    if (std::find(_hideOnAnimations.begin(), _hideOnAnimations.end(), name) != _hideOnAnimations.end())
        GetNode().SetActive(false);
}

}  // namespace MorviTransform::UFO
