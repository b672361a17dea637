/*
 * Takes the same bandage through two hits, one for each wound. A hit found by the inherited
 * trigger arrives at OnInteractable and goes on to OnInterac, which picks the animation from
 * _isFirst and leaves the ending to a completion callback. _isPlaying spans the time between hit
 * and completion, and CanInteract reads it too.
 */
#include "game/levels/SalesMan/PliersItem.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Sales {

ENGINE_REGISTER_COMPONENT(PliersItem)

using Spine = SpineHelper::SpineHelper;

void PliersItem::Fields(engine::FieldVisitor& v) {
    ItemInterac::Fields(v);
    v.Field("OnCompleteBandage", OnCompleteBandage);
    v.Method("OnInteractable", &PliersItem::OnInteractable);
}

void PliersItem::Start() {
    _initPosition = Transform().localPosition();
}

void PliersItem::OnInteractable() {
    OnInterac();
}

void PliersItem::OnInterac() {
    // A bandage already on its way onto a wound is not put on again.
    if (_isPlaying) return;
    _isPlaying = true;
    Transform().SetLocalScale({0, 0, 0});
    // _isFirst turns true only when "bandage1" has ended, so false here means the first wound.
    const bool first = !_isFirst;
    engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), first ? "bandage1" : "bandage2", false);
    if (!entry) return;
    // The event name is wrapped in an EventData with an empty TrackEntry, so an OnEvent override
    // cannot rely on the entry.
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            engine::EventData e;
            e.name = name;
            OnEvent(engine::TrackEntry(), e);
        },
        this);
    Spine::OnComplete(
        entry,
        [this, first] {
            _isPlaying = false;
            if (!first) {
                if (OnCompleteStep) OnCompleteStep();
                OnCompleteBandage.Invoke();
                return;
            }
            _isFirst = true;
            Transform().SetLocalPosition(_initPosition);
            // With _isDisableItem false the hit has switched this object off, so it is switched on
            // again before it grows.
            GetNode().SetActive(true);
            engine::Tween::Scale(Transform(), 1.0f, kReturnScaleDuration).SetEase(engine::Ease::OutBack);
        },
        this);
}

}  // namespace MorviTransform::Sales
