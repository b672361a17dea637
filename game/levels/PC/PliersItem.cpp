/*
 * Carries wire ends to their places with a tool driven by drag events and by the wires' own
 * reports. A touch takes a wire in hand, the next drag movement starts its line, and the report of
 * arrival lets it go and counts it. _isInteractable tells whether a wire is held, and _indexWire
 * selects the line that both the start and the stop act on. After the last arrival two timed
 * routines lead to OnCompleteStep.
 */
#include "game/levels/PC/PliersItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(PliersItem)

using Spine = SpineHelper::SpineHelper;

void PliersItem::Fields(engine::FieldVisitor& v) {
    v.Field("_headPliers", _headPliers);
    v.Field("_pliersLeft", _pliersLeft);
    v.Field("_pliersDragAndDrop", _pliersDragAndDrop);
    v.Field("_characterPC", _characterPC);
    v.Field("_boneBlackScreen", _boneBlackScreen);
    v.Field("_circleTutorial", _circleTutorial);
    v.Field("_pcDamage", _pcDamage);
    v.Field("_ListWireInteractables", _ListWireInteractables);
    v.Field("_listLineHandle", _listLineHandle);
    v.Field("_listPliersImage", _listPliersImage);
    v.Method("OnCanDrag", &PliersItem::OnCanDrag);
    v.Method("IndexWire", &PliersItem::IndexWire);
    v.Method("OnInterac", &PliersItem::OnInterac);
}

void PliersItem::Start() {
    if (_pliersDragAndDrop) {
        _pliersDragAndDrop->OnDragging.Add(this, &PliersItem::OnDragItem);
        _pliersDragAndDrop->OnDrop.Add(this, &PliersItem::OnDropItem);
    }
    for (auto& wire : _ListWireInteractables) {
        if (!wire) continue;
        wire->OnInteracHeadPlires.AddListener(this, &PliersItem::IndexWire);
        wire->OnInteractable.AddListener(this, &PliersItem::OnInterac);
    }
}

void PliersItem::OnCanDrag() {
    if (_pliersDragAndDrop) _pliersDragAndDrop->SetCanDrag();
}

void PliersItem::TurnJaw(float z) {
    if (!_pliersLeft) return;
    // A jaw turn still running is ended first, or a quick close after an open would leave two
    // tweens writing the same rotation.
    _pliersRotation.Kill();
    _pliersRotation =
        engine::Tween::LocalRotate(*_pliersLeft, {0, 0, z}, kJawDuration).SetEase(engine::Ease::Linear);
}

Robot::UILine::LineHandler* PliersItem::Line(int index) const {
    // Wire numbers come from the wires' events, so a number outside the list, such as -1 before
    // the first touch, gives null and the callers skip the line work.
    if (index < 0 || index >= static_cast<int>(_listLineHandle.size())) return nullptr;
    return _listLineHandle[static_cast<std::size_t>(index)].Get();
}

void PliersItem::IndexWire(int index) {
    // With wire 1 held, brushing the end of wire 2 changes nothing: _indexWire stays 1, so the
    // arrival stops the line that was started.
    if (_isInteractable || _isDoneStep) return;
    TurnJaw(0);
    _isInteractable = true;
    _indexWire = index;
    _isFollowing = false;
}

void PliersItem::OnDragItem(engine::Vector2) {
    if (!_isInteractable || _isFollowing) return;
    Robot::UILine::LineHandler* line = Line(_indexWire);
    if (!line) return;
    // Dragging reports every movement, but the line and plug need starting once per held wire. The
    // flag is set after the null check, so a wire without a line leaves it false.
    _isFollowing = true;
    line->StartCalculating();
    line->UpdatePlugPosition(_headPliers.Get());
}

void PliersItem::OnDropItem() {
    // Letting go with a wire in hand keeps the jaw closed and the hold intact, so the next drag
    // carries on with the same wire.
    if (_isInteractable) return;
    TurnJaw(kJawOpen);
    if (!_isDoneStep) return;
    if (_pliersDragAndDrop) _pliersDragAndDrop->GetNode().SetActive(false);
    for (auto& image : _listPliersImage) {
        if (!image) continue;
        engine::Node* node = &image->GetNode();
        engine::Tween::Fade(image.Get(), 0, kFadeDuration).OnComplete([node] { node->SetActive(false); });
    }
}

void PliersItem::OnInterac() {
    // An arrival counts only while a wire is held, so a repeated report before the next touch
    // cannot raise the count twice for one wire.
    if (!_isInteractable) return;
    _isInteractable = false;
    TurnJaw(kJawOpen);
    if (Robot::UILine::LineHandler* line = Line(_indexWire)) {
        line->StopCalculating();
        line->StopUpdate();
    }
    _isFollowing = false;
    ++_countWire;
    // The first two arrivals return here with counts 1 and 2; the third goes on to the ending.
    if (_countWire < kWireCount) return;
    if (_pliersDragAndDrop) _pliersDragAndDrop->GetNode().SetActive(false);
    engine::StartTask(this, DoneRoutine());
}

engine::Task PliersItem::DoneRoutine() {
    co_await FrameWaitHelpers::Wait(this, kDoneDelay);
    if (_circleTutorial) _circleTutorial->SetActive(false);
    // From here on IndexWire ignores touches, so no new wire can be taken while the closing
    // animation plays.
    _isDoneStep = true;
    if (_boneBlackScreen) _boneBlackScreen->SetActive(false);
    if (_pcDamage) _pcDamage->Play();
    engine::TrackEntry entry = Spine::SetAnimation(_characterPC.Get(), "idle8", false);
    Spine::OnComplete(
        entry, [this] { engine::StartTask(this, CompleteRoutine()); }, this);
}

engine::Task PliersItem::CompleteRoutine() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    if (OnCompleteStep) OnCompleteStep();
}

}  // namespace MorviTransform::PC
