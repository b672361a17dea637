/*
 * Links the drag state of the towel to the blood card and the character's face. Pick-up and drop
 * switch the card's input and the eye animations as a pair, while FixedUpdate copies the card's
 * progress to the picture whether the towel is held or not.
 */
#include "game/levels/UFO/Towel.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Towel)

using SpineHelper::SpineHelper;

void Towel::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_blood", _blood);
    v.Field("_bloodImage", _bloodImage);
    v.Field("_tutorial", _tutorial);
}

void Towel::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
}

void Towel::OnPickedUp() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "blood_close_eye", false);
    // Queued behind the one-shot closing animation, so the loop begins when that ends. A drop in
    // between replaces both through its own SetAnimation.
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "blood_close_eye2", true);
    if (_tutorial) _tutorial->Hide();
    if (_blood) _blood->SetActiveScratch(true);
}

void Towel::OnDropped() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "blood_open_eye", false);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle4", true);
    if (_blood) _blood->SetActiveScratch(false);
}

void Towel::FixedUpdate() {
    if (!_blood || !_bloodImage) return;
    // Progress serves directly as opacity: 0.25 wiped gives a quarter-opaque picture.
    _bloodImage->SetAlpha(_blood->PreviousProgress());
}

void Towel::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"blood_close_eye", "blood_close_eye2", "blood_open_eye", "idle4"});
}
}  // namespace MorviTransform::UFO
