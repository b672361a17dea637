/*
 * Ties the mouth card's input, the character's face and the iron's effects to whether the iron is
 * held. Picking up and dropping are mirror images: whatever one switches on, the other switches
 * off. Contact and progress are not judged here; the card does its own scratching, and
 * Step4Controller calls Disappear when the card reports completion.
 */
#include "game/levels/Mint/Iron.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Iron)

using SpineHelper::SpineHelper;

void Iron::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_soundController", _soundController);
    v.Field("_smokeFx", _smokeFx);
    v.Field("_onImage", _onImage);
    v.Field("_mouth", _mouth);
    v.Field("_dragTutorial", _dragTutorial);
    v.Field("_scratchTutorial", _scratchTutorial);
}

void Iron::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_dragTutorial) _dragTutorial->Show();
    // This hint and the drag hand appear together once the iron has arrived, and the first pick-up
    // removes both.
    if (_scratchTutorial) _scratchTutorial->GetNode().SetActive(true);
}

void Iron::Disappear() {
    if (_onImage) _onImage->SetActive(false);
    if (_smokeFx) _smokeFx->SetActive(false);
    DraggableTool::Disappear();
}

void Iron::OnPickedUp() {
    if (_scratchTutorial) _scratchTutorial->GetNode().SetActive(false);
    if (_dragTutorial) _dragTutorial->Hide();
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "close_eye2", true);
    // A zero mix snaps the eyes shut instead of blending from the previous loop; the drop does the
    // same in reverse.
    if (entry) entry->SetMixDuration(0);
    if (_mouth) _mouth->SetActiveScratch(true);
    if (_onImage) _onImage->SetActive(true);
    if (_smokeFx) _smokeFx->SetActive(true);
}

void Iron::OnDropped() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle6", true);
    if (entry) entry->SetMixDuration(0);
    if (_mouth) _mouth->SetActiveScratch(false);
    if (_onImage) _onImage->SetActive(false);
    if (_smokeFx) _smokeFx->SetActive(false);
}

void Iron::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"close_eye2", "idle6"});
}
}  // namespace MorviTransform::Mint
