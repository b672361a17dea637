/*
 * Removes trash pieces in a cycle of hit, animation and reset. Update looks for an overlap with
 * the current target, RemoveTrash hides the tool and starts the clip, and the clip's completion
 * advances the count and brings the tool back. _trashRemovedCount ties these together: it indexes
 * both the targets and the clips, and moves only when a clip has ended.
 */
#include "game/levels/UFO/Crowbar.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Crowbar)

namespace {
// Indexed by the number of pieces already gone, so entry 0 plays for the first piece. Raising
// kTrashCount without adding names would leave null entries at the end.
const char* const kRemoveAnimations[Crowbar::kTrashCount] = {"crowbar", "crowbar2", "crowbar3"};
}  // namespace

void Crowbar::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_eyesController", _eyesController);
    v.Field("_soundController", _soundController);
    v.Field("_tutorial", _tutorial);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_targetPoints", _targetPoints);
    v.Field("_image", _image);
}

void Crowbar::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_eyesController) {
        _eyesController->SetLookingObject(_hitPoint.Get());
        _eyesController->Show();
    }
    if (_tutorial) _tutorial->Show();
}

void Crowbar::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void Crowbar::Update() {
    if (_trashRemovedCount >= kTrashCount) return;
    // Catches a target list shorter than kTrashCount: with two targets, a count of 2 ends here.
    // Disabling the component keeps the error from being logged again every frame.
    if (_trashRemovedCount >= static_cast<int>(_targetPoints.size())) {
        engine::Log::Error("Crowbar: no trash piece " + std::to_string(_trashRemovedCount) + " on " + Path());
        SetEnabled(false);
        return;
    }
    engine::RectTransform* target = _targetPoints[_trashRemovedCount].Get();
    if (!target || !_hitPoint) return;
    if (!ItemHelper::IsOverlapping(_hitPoint.Get(), target, true)) return;
    Transform().SetPosition(target->position());
    RemoveTrash();
}

void Crowbar::RemoveTrash() {
    if (_dragDropController) _dragDropController->SetActive(false);
    // This also stops Update, so the same piece cannot be hit again while the count still points
    // at it.
    GetNode().SetActive(false);
    engine::TrackEntry entry = SpineHelper::SpineHelper::SetAnimation(
        _skeletonGraphic.Get(), kRemoveAnimations[_trashRemovedCount], false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::SpineHelper::OnComplete(
        entry, [this] { OnRemoveAnimationComplete(); }, this);
    engine::StartTask(this, PlayRemoveSound());
}

engine::Task Crowbar::PlayRemoveSound() {
    if (_soundController) _soundController->Play("Stretch", true);
    co_await FrameWaitHelpers::Wait(this, kCrowbarSoundDelay);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    if (_soundController) _soundController->Play("Crowbar");
}

void Crowbar::OnRemoveAnimationComplete() {
    // Raised before the choices below, so 1 means the first piece is gone and gives "idle2", 2
    // gives "idle3", and 3 skips the reset and goes to the ending.
    ++_trashRemovedCount;
    if (_trashRemovedCount < kTrashCount) {
        if (_dragDropController) {
            // Moved home while the node is still hidden, so the jump back from the target is not
            // seen.
            _dragDropController->BackToDefaultPosition();
            _dragDropController->SetActive(true);
        }
        GetNode().SetActive(true);
        if (_image) {
            _image->Transform().SetLocalScale({0, 0, 0});
            engine::Tween::Scale(&_image->Transform(), 1.0f, kImagePopDuration);
        }
        SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(),
                                               _trashRemovedCount == 1 ? "idle2" : "idle3", true);
        return;
    }
    if (_eyesController) _eyesController->Hide();
    SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle4", true);
    // Raised after the eyes and the idle loop are settled, because Step1Controller completes the
    // step directly in its handler.
    Completed.Raise();
}

void Crowbar::DeclarePlays(SkeletonPlays& plays) const {
    for (const char* a : kRemoveAnimations) plays.Animation(a);
    plays.Animations({"idle2", "idle3", "idle4"});
}
}  // namespace MorviTransform::UFO
