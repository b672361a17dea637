/*
 * Straightens strands of hair one after another with a dragged iron. _hairStraighten is the index
 * of the current strand and drives the cycle: Update finds the overlap, StraightenHair hides the
 * iron and plays that strand's animation, and the completion callback advances the index. It then
 * either brings the iron back through NextHair or raises Completed. The strand objects serve as
 * hit targets, switched on when their turn comes and off when hit.
 */
#include "game/levels/Mint/HairIron.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(HairIron)

using SpineHelper::SpineHelper;

namespace {
const char* const kStraightenAnimations[HairIron::kHairCount] = {"spindle1", "spindle2", "spindle3"};
}  // namespace

void HairIron::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_hairs", _hairs);
    v.Field("_tutorial", _tutorial);
    v.Field("_soundController", _soundController);
}

engine::RectTransform* HairIron::CurrentHair() const {
    // Null past the last strand and also when too few strands are assigned, so callers have to
    // check the result.
    if (_hairStraighten < 0 || _hairStraighten >= static_cast<int>(_hairs.size())) return nullptr;
    return _hairs[_hairStraighten].Get();
}

void HairIron::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    engine::RectTransform* hair = CurrentHair();
    if (_tutorial) {
        if (hair) _tutorial->SetEndPoint(hair);
        _tutorial->Show();
    }
    if (hair) hair->GetNode().SetActive(true);
}

void HairIron::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void HairIron::Update() {
    // Once all strands are done there is no current one, which the check below would report as an
    // error.
    if (_hairStraighten >= kHairCount) return;
    engine::RectTransform* hair = CurrentHair();
    if (!hair) {
        engine::Log::Error("HairIron: no strand " + std::to_string(_hairStraighten) + " on " + Path());
        // Disabling the component keeps the error from being logged again each frame.
        SetEnabled(false);
        return;
    }
    if (ItemHelper::IsOverlapping(&Transform(), hair, true)) StraightenHair();
}

void HairIron::StraightenHair() {
    if (_dragDropController) _dragDropController->SetActive(false);
    // A hidden iron gets no Update, so one contact can't start the animation twice.
    GetNode().SetActive(false);
    if (engine::RectTransform* hair = CurrentHair()) hair->GetNode().SetActive(false);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->VibrateDelay(100, kVibrationDelay);
    if (_soundController) _soundController->Play("IronHair");
    const int index = _hairStraighten < kHairCount ? _hairStraighten : kHairCount - 1;
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), kStraightenAnimations[index], false);
    // With no mix time the new animation replaces the old pose at once instead of blending from
    // it.
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry, [this] { OnStraightenComplete(); }, this);
}

void HairIron::OnStraightenComplete() {
    // done is the strand just finished, while the index already points to the next. After the
    // first strand done is 0 and the index 1, so NextHair plays "idle2"; after the third done is 2
    // and the closing part runs.
    const int done = _hairStraighten++;
    if (done < kHairCount - 1) {
        NextHair();
        return;
    }
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle4", true);
    if (entry) entry->SetMixDuration(0);
    Completed.Raise();
}

void HairIron::NextHair() {
    const char* idle = _hairStraighten == 1 ? "idle2" : _hairStraighten == 2 ? "idle3" : "idle4";
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), idle, true);
    if (entry) entry->SetMixDuration(0);
    if (engine::RectTransform* hair = CurrentHair()) hair->GetNode().SetActive(true);
    if (_dragDropController) {
        // Sent home before it is shown, so the iron does not reappear where it touched the last
        // strand.
        _dragDropController->BackToDefaultPosition();
        _dragDropController->SetActive(true);
    }
    GetNode().SetActive(true);
    // Starting from zero scale lets the tween below make the iron pop in.
    Transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(&Transform(), 1.0f, kPopDuration);
}

void HairIron::DeclarePlays(SkeletonPlays& plays) const {
    for (const char* a : kStraightenAnimations) plays.Animation(a);
    plays.Animations({"idle2", "idle3", "idle4"});
}
}  // namespace MorviTransform::Mint
