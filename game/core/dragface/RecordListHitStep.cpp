#include "game/core/dragface/RecordListHitStep.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform {

void RecordListHitStep::BeginRecords() {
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
    if (!tool || !Hits(ToolDetect(), record.target)) return;
    _isActing = true;
    if (record.circle) record.circle->SetActive(false);
    const engine::Vector3 to = record.start ? record.start->position() : tool->Transform().position();
    Snap(tool, to, record.angle, [self = engine::Ref<RecordListHitStep>(this), action = record.action] {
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
    if (entry->AnimationName() != record.action) return;
    RyxDrag::DragByInterface* tool = Tool();
    if (!tool || !record.end) {
        FinishRecord(record.idle);
        return;
    }
    // The rest follows the landing on the end point, so the glide home starts from there.
    engine::Tween::Kill(&tool->Transform());
    engine::Tween::Move(&tool->Transform(), record.end->position(), _endMoveTime)
        .OnComplete([self = engine::Ref<RecordListHitStep>(this), idle = record.idle] {
            if (self) self->FinishRecord(idle);
        });
}

void RecordListHitStep::FinishRecord(const std::string& idle) {
    _isActing = false;
    SetCharacter(idle, true);
    PopFirstRecord();
    if (RecordsLeft() <= 0) {
        CompleteStep();
        return;
    }
    ShowFirstCircle();
    SubscribeTool();
    RyxDrag::DragByInterface* tool = Tool();
    if (!tool) return;
    tool->GetNode().SetActive(true);
    if (_restAngle) engine::Tween::LocalRotateZ(&tool->Transform(), *_restAngle, kSnapDuration);
    tool->ResetPosition(true, nullptr);
}

void RecordListHitStep::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _completeHandler = _eventHandler = 0;
}

void RecordListHitStep::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveHandlers();
    DragInterfaceStep::CompleteStep();
}

void RecordListHitStep::OnDestroy() {
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform
