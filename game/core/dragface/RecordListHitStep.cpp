/*
 * Drives a list of records through a cycle of hit, action animation, move and next record. Control
 * passes from the drag callback to the snap's landing, then to the skeleton's completion event and
 * the landing on the end point, where FinishRecord removes the record. _isActing spans that whole
 * path and keeps a second hit from starting inside it.
 */
#include "game/core/dragface/RecordListHitStep.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform {

void RecordListHitStep::BeginRecords() {
    // A nonzero token means the handler is already added, so a repeated call does not subscribe
    // twice.
    if (_skeletonGraphic && !_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnRecordEvent(entry, e); }, this);
    ShowFirstCircle();
}

void RecordListHitStep::ShowFirstCircle() {
    if (RecordsLeft() <= 0) return;
    if (engine::Node* circle = FirstRecord().circle) circle->SetActive(true);
}

void RecordListHitStep::OnRecordDrag() {
    HideHand();
    if (_isActing || RecordsLeft() <= 0) return;
    RyxDrag::DragByInterface* tool = Tool();
    const HitRecord record = FirstRecord();
    // In list order: only the first record's target counts.
    if (!tool || !Hits(ToolDetect(), record.target)) return;
    // Set before the snap starts, so a further drag callback returns at the check above until
    // FinishRecord clears it.
    _isActing = true;
    if (record.circle) record.circle->SetActive(false);
    SnapTo(tool, record.start, std::nullopt, record.angle,
           [self = engine::Ref<RecordListHitStep>(this), action = record.action] {
               if (!self) return;
               if (RyxDrag::DragByInterface* t = self->Tool()) t->GetNode().SetActive(false);
               self->SetCharacter(action, false);
           });
}

void RecordListHitStep::OnRecordEnd() {
    if (RyxDrag::DragByInterface* tool = Tool()) tool->ResetPosition(true, nullptr);
}

void RecordListHitStep::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || !_isActing || RecordsLeft() <= 0) return;
    const HitRecord record = FirstRecord();
    // The previous record's idle loop can also complete while the tool is still snapping; the name
    // check keeps that from ending a record whose action has not played.
    if (entry->AnimationName() != record.action) return;
    // The rest follows the landing on the end point, so the glide home starts from there.
    MoveToEnd(Tool(), record.end, _endMoveTime,
              [self = engine::Ref<RecordListHitStep>(this), idle = record.idle] {
                  if (self) self->FinishRecord(idle);
              });
}

void RecordListHitStep::FinishRecord(const std::string& idle) {
    _isActing = false;
    SetCharacter(idle, true);
    // The record goes before the count is read: with two left, the first pass leaves 1 and shows
    // the next ring, the second leaves 0 and completes the step.
    PopFirstRecord();
    if (RecordsLeft() <= 0) {
        CompleteStep();
        return;
    }
    ShowFirstCircle();
    // Snap removed the tool's callbacks, so they are added again before the tool goes back to the
    // player.
    SubscribeTool();
    GiveBack(Tool(), _restAngle);
}

void RecordListHitStep::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    // Zeroed tokens make a second call harmless, as when OnDestroy follows CompleteStep, and let
    // BeginRecords add the handlers again.
    _completeHandler = _eventHandler = 0;
}

void RecordListHitStep::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveHandlers();
    RecordListHit::CompleteStep();
}

void RecordListHitStep::OnDestroy() {
    RemoveHandlers();
    RecordListHit::OnDestroy();
}

}  // namespace MorviTransform
