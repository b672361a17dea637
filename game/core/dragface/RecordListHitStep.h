#pragma once
// MorviTransform::RecordListHitStep: the record-list hit step (RecordListHit) running its whole
// loop itself, for a step that walks one list strictly in list order: only the first record's
// target counts, overlapping a later one does nothing. A record (HitRecord, a view the level's
// own record class gives) has where the tool settles for the action (start), where it is put
// after it (end), the action animation, the character's loop after it, the target rectangle and,
// where the level has them, the tool's z angle for the action and a ring marking the record.
//
//   BeginRecords()   in Play, after the tool's entrance is asked: the completion and event
//                    handlers are added, the first record's ring is shown.
//   OnRecordDrag()   the drag callback: hand hidden; when records remain and the tool's detection
//                    rectangle overlaps the first record's target: its ring hidden, SnapTo start
//                    (turning to the record's angle when it has one); on arrival the tool is
//                    hidden and the action animation plays once on track 0.
//   completion       only the first record's action animation counts: MoveToEnd over
//                    _endMoveTime (0: at the next tween update); on landing the record's idle
//                    loops on track 0 and the record leaves the list. With no record left the step
//                    completes; otherwise the next ring is shown, the callbacks are added again
//                    and the tool is given back (GiveBack: shown, turned to _restAngle when the
//                    level gives one, glided home).
//   CompleteStep     both handlers removed, base CompleteStep; the tool stays hidden (no exit).
//
// The level's step gives its records, its tool, the detection rectangle, the callbacks it adds
// (SubscribeTool) and what an animation event does (OnRecordEvent).
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/dragface/RecordListHit.h"

namespace MorviTransform {

struct HitRecord {
    engine::RectTransform* start = nullptr;
    engine::RectTransform* end = nullptr;
    std::string action;
    std::string idle;
    engine::RectTransform* target = nullptr;
    std::optional<float> angle;
    engine::Node* circle = nullptr;
};

class RecordListHitStep : public RecordListHit {
    ENGINE_COMPONENT(RecordListHitStep, "MorviTransform.RecordListHitStep")
public:
    void OnDestroy() override;
    void CompleteStep() override;

    virtual int RecordsLeft() const = 0;
    // True from the snap until the action animation completes.
    bool IsActing() const { return _isActing; }

protected:
    // The first record (index 0 of what is left); only called while records remain.
    virtual HitRecord FirstRecord() = 0;
    virtual void PopFirstRecord() = 0;
    virtual RyxDrag::DragByInterface* Tool() = 0;
    virtual engine::RectTransform* ToolDetect() = 0;
    virtual void SubscribeTool() = 0;
    virtual void OnRecordEvent(engine::TrackEntry entry, const engine::EventData& e) = 0;

    void BeginRecords();
    void OnRecordDrag();
    void OnRecordEnd();

    // How long the hidden tool takes to reach a record's end (0: at the next tween update).
    float _endMoveTime = kSnapDuration;
    // The angle the tool turns back to before it glides home (none: no turn).
    std::optional<float> _restAngle;

private:
    void OnAnimationComplete(engine::TrackEntry entry);
    void FinishRecord(const std::string& idle);
    void RemoveHandlers();
    void ShowFirstCircle();

    bool _isActing = false;
    engine::EventToken _completeHandler = 0;
    engine::EventToken _eventHandler = 0;
};

}  // namespace MorviTransform
