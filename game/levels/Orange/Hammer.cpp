/*
 * Drives a sequence of six strikes in which _boneFixed is both the number of bones done and the
 * index of the next hit point. Activate slides the hammer in, FixedUpdate looks for contact, and
 * FixBone plays the strike, advances the count and either shows the next point or slides the
 * hammer out. _isPlayingAnimation is set from the start of a strike until the hammer is back,
 * which keeps FixedUpdate from starting another. _defaultPosition is the rest place shared by the
 * return after a strike and by a drop.
 */
#include "game/levels/Orange/Hammer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Orange::HammerStep {

ENGINE_REGISTER_COMPONENT(Hammer)

using SpineHelper::SpineHelper;

void Hammer::Fields(engine::FieldVisitor& v) {
    v.Field("_hammer", _hammer);
    v.Field("_hammerHeadLeft", _hammerHeadLeft);
    v.Field("_hammerHeadRight", _hammerHeadRight);
    v.Field("_hammerImage", _hammerImage);
    v.Field("_dragController", _dragController);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_eyes", _eyes);
    v.Field("_hitPoints", _hitPoints);
    v.Field("_soundController", _soundController);
    v.Field("_tutorial", _tutorial);
    v.Field("_rightPoint", _rightPoint);
    v.Field("_leftPoint", _leftPoint);
}

void Hammer::OnEnable() {
    if (!_dragController) return;
    _dragController->PickedUp.Add(this, &Hammer::OnPickedUp);
    _dragController->Dropped.Add(this, &Hammer::OnDropped);
}

void Hammer::OnDisable() {
    if (!_dragController) return;
    _dragController->PickedUp.Remove(this, &Hammer::OnPickedUp);
    _dragController->Dropped.Remove(this, &Hammer::OnDropped);
}

void Hammer::ShowHitPoint(int index, bool show) {
    // An index out of range or an empty entry is logged and skipped, so a short _hitPoints list
    // does not crash, but that bone then has nothing to strike.
    if (index < 0 || index >= static_cast<int>(_hitPoints.size()) || !_hitPoints[index]) {
        engine::Log::Error("Hammer: no hit point " + std::to_string(index) + " on " + Path());
        return;
    }
    _hitPoints[index]->GetNode().SetActive(show);
}

void Hammer::Activate() {
    GetNode().SetActive(true);
    if (_eyes) {
        _eyes->SetLookingObject(_hammer.Get());
        _eyes->Show();
    }
    // Dragging stays off during the slide, so the player and the tween do not move the hammer at
    // once; the callback turns it back on.
    if (_dragController) _dragController->SetActive(false);
    ItemHelper::PlayMoveInAnimation(_hammer.Get(), MoveDirection::Left, kMoveInOffset, kMoveInDuration,
                                    [this] {
                                        ShowHitPoint(0, true);
                                        // The rest place comes from the right point rather than
                                        // from where the slide ends; until this runs it is still
                                        // {0, 0, 0}.
                                        if (_rightPoint) _defaultPosition = _rightPoint->position();
                                        if (_dragController) _dragController->SetActive(true);
                                        if (_tutorial) _tutorial->Show();
                                    });
    ShowHitPoint(0, true);
}

void Hammer::FixedUpdate() {
    // The count check keeps the test off after the sixth bone, while the hammer is sliding out.
    if (_isPlayingAnimation || _boneFixed >= kBoneCount) return;
    // With _boneFixed at 0, 1 or 2 the left face strikes; at 3, 4 or 5 the right one does.
    engine::RectTransform* face = _boneFixed < kTurnAfter ? _hammerHeadLeft.Get() : _hammerHeadRight.Get();
    for (auto& hitPoint : _hitPoints) {
        if (!hitPoint || !ItemHelper::IsOverlapping(face, hitPoint.Get(), true)) continue;
        hitPoint->GetNode().SetActive(false);
        engine::StartTask(this, FixBone());
        // Leaves at the first hit, so one physics step starts at most one strike.
        return;
    }
}

engine::Task Hammer::FixBone() {
    if (_isPlayingAnimation) co_return;
    _isPlayingAnimation = true;
    // Takes the hammer from the player for the whole strike, since the tweens below move and turn
    // it.
    if (_dragController) _dragController->SetActive(false);
    ShowHitPoint(_boneFixed, false);

    const float swing = _boneFixed < kTurnAfter ? -kSwingAngle : kSwingAngle;
    if (_hammer) {
        // The swing is relative and takes 0.2 s; the second tween starts after that delay and
        // returns to zero rotation in 0.1 s. Both are over at 0.3 s, just as kStrikeWait ends and
        // the sound plays.
        engine::Tween::LocalRotate(_hammer, {0, 0, swing}, kSwingDuration).SetRelative();
        engine::Tween::LocalRotate(_hammer, {0, 0, 0}, kSwingBackDuration).SetDelay(kSwingDuration);
    }
    co_await FrameWaitHelpers::Wait(this, kStrikeWait);

    // From here n is the bone's number counted from 1: the first strike plays "bone_1" then
    // "idle4", the sixth "bone_6" then "idle9".
    const int n = ++_boneFixed;
    if (_soundController) _soundController->Play("Hammer");
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "bone_" + std::to_string(n), false);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle" + std::to_string(n + 3), true);

    if (n == kTurnAfter) {
        // Changed before the return tween below, so the third strike already brings the hammer
        // back to the left side, turning during the same 0.5 s.
        if (_leftPoint) _defaultPosition = _leftPoint->position();
        if (_hammerImage) engine::Tween::LocalRotate(&_hammerImage->Transform(), {0, 180, 0}, kTurnDuration);
    }
    if (n == kBoneCount) {
        // Raised before the slide out begins, so listeners run while the hammer is still in view.
        AllBonesFixed.Raise();
        if (_dragController) _dragController->SetActive(false);
        // The callback holds the node and the eyes instead of this, so it reads no member of the
        // component when the slide ends.
        engine::Node* node = &GetNode();
        engine::Ref<MonsterEyesController> eyes = _eyes;
        ItemHelper::PlayMoveOutAnimation(_hammer.Get(), MoveDirection::Left, kMoveOutOffset, kMoveOutDuration,
                                         [node, eyes] {
                                             if (eyes) eyes->Hide();
                                             node->SetActive(false);
                                         });
        // Leaves _isPlayingAnimation set, so no further strike can begin.
        co_return;
    }
    // Hit points count from 0, so the number of the bone just fixed is the index of the next one:
    // after bone 1 comes point 1.
    ShowHitPoint(n, true);
    if (_hammer) {
        engine::Tween::Move(_hammer, _defaultPosition, kReturnDuration).OnComplete([this] {
            // Cleared only on arrival, so a contact on the way back does not count as a strike.
            _isPlayingAnimation = false;
            if (_dragController) _dragController->SetActive(true);
        });
    }
}

void Hammer::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void Hammer::OnDropped() {
    if (_hammer) _hammer->SetPosition(_defaultPosition);
}

void Hammer::DeclarePlays(SkeletonPlays& plays) const {
    // Builds the names by the same rule as FixBone, from "bone_1" with "idle4" up to "bone_6" with
    // "idle9"; both places must change together.
    for (int n = 1; n <= kBoneCount; ++n)
        plays.Animation("bone_" + std::to_string(n)).Animation("idle" + std::to_string(n + 3));
}
}  // namespace MorviTransform::Orange::HammerStep
