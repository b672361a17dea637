/*
 * Runs the vacuum from its entrance to its exit, keeping the nozzle, the hose and the remaining
 * blobs in step. Play draws the hose and slides the body in; the drag callbacks then restart the
 * hose, lean the blobs and remove those that are hit. _rectCreamList holds just the blobs still to
 * be sucked up, and emptying it in OnDrag calls CompleteStep. That sends the nozzle home first and
 * completes the base step from the end of the glide.
 */
#include "game/levels/Creamy/VacuumStepController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Creamy/ToolEntrance.h"

namespace MorviTransform::Creamy::VacuumStep {

ENGINE_REGISTER_COMPONENT(VacuumStepController)

void VacuumStepController::Fields(engine::FieldVisitor& v) {
    TutorialStepController::Fields(v);
    v.Field("_lineHandler", _lineHandler);
    v.Field("_vacuumCleanerHead", _vacuumCleanerHead);
    v.Field("_rectVacuumBody", _rectVacuumBody);
    v.Field("_rectCreamList", _rectCreamList);
    v.Field("target", target);
    v.Field("distance", distance, 100.0f);
}

engine::Vector2 VacuumStepController::LeanPivot(engine::Vector2 pivot, engine::Vector2 from,
                                                engine::Vector2 to, engine::Vector2 size, float distance) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Returning here also keeps the division by length below away from zero.
    if (length <= kSamePoint) return pivot;
    auto lean = [&](float p, float d, float extent) {
        // A rect with no extent on this axis has no share to move by, so its coordinate is kept
        // and the division avoided.
        if (extent == 0) return p;
        return std::clamp(p + d / length * distance / extent, 0.0f, 1.0f);
    };
    return {lean(pivot.x, dx, size.x), lean(pivot.y, dy, size.y)};
}

// The world points give only the direction; the distance is measured against the rect's own size.
void VacuumStepController::Lean(engine::RectTransform& blob, engine::Vector2 to, float distance) {
    const engine::Rect r = blob.rect();
    const engine::Vector2 size{r.width, r.height};
    const engine::Vector3 at = blob.position();
    const engine::Vector2 old = blob.pivot();
    const engine::Vector2 leaned = LeanPivot(old, {at.x, at.y}, to, size, distance);
    blob.SetPivot(leaned);
    const engine::Vector2 anchored = blob.anchoredPosition();
    // Moving the pivot alone would shift the rect the other way. For a width of 200 and a pivot x
    // going from 0.5 to 0.8, the anchored x grows by 0.3 * 200 = 60. The sum uses the plain rect
    // size, so it holds for a blob that is unrotated and at scale 1.
    blob.SetAnchoredPosition(
        {anchored.x + (leaned.x - old.x) * size.x, anchored.y + (leaned.y - old.y) * size.y});
}

void VacuumStepController::StartStep() {
    TutorialStepController::StartStep();
    if (_vacuumCleanerHead)
        _vacuumCleanerHead->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); },
                                                  [this] { OnEnd(); });
}

void VacuumStepController::Play() {
    engine::StartTask(this, PlayRoutine());
}

// ToolEntrance::Enter does not fit here, because the rectangle that slides is the body while the
// dragging belongs to the nozzle.
engine::Task VacuumStepController::PlayRoutine() {
    if (_vacuumCleanerHead) {
        _vacuumCleanerHead->SetActiveDrag(false);
        _vacuumCleanerHead->GetNode().SetActive(true);
    }
    if (_lineHandler) _lineHandler->StartCalculating();
    // The hose needs one frame of calculating to be drawn before the slide begins.
    co_await engine::NextFrame(this);
    if (_lineHandler) _lineHandler->StopCalculating();
    if (!_rectVacuumBody) co_return;
    engine::Ref<VacuumCleaner> head = _vacuumCleanerHead;
    ItemHelper::PlayMoveInAnimation(_rectVacuumBody.Get(), MoveDirection::Left, ToolEntrance::kOffset,
                                    ToolEntrance::kDuration, [this, head] {
                                        if (!head) return;
                                        head->SetActiveDrag(true);
                                        head->SetInitPosition();
                                        SetupHand();
                                    });
}

void VacuumStepController::OnBegin() {
    if (!_lineHandler || !_vacuumCleanerHead) return;
    // OnEnd stops the hose only when the nozzle is home, so a new press may find it still
    // calculating.
    if (!_lineHandler->IsCalculating()) _lineHandler->StartCalculating();
    _lineHandler->UpdatePlugPosition(&_vacuumCleanerHead->Transform());
}

// Leaning comes before the hit test, so a blob hit in this call shrinks towards the pivot it has
// just been given. At most one blob is taken per call.
void VacuumStepController::OnDrag() {
    if (IsStepCompleted() || !_vacuumCleanerHead) return;
    if (target) {
        const engine::Vector3 to = target->position();
        for (const auto& blob : _rectCreamList)
            if (blob) Lean(*blob, {to.x, to.y}, distance);
    }
    const int hit =
        DragInterfaceStep::FirstHit(_vacuumCleanerHead->RectDetect(), _rectCreamList,
                                    [](const engine::Ref<engine::RectTransform>& b) { return b.Get(); });
    if (hit < 0) return;
    _currentCreamDetect = _rectCreamList[static_cast<std::size_t>(hit)];
    engine::Tween::Scale(_currentCreamDetect.Get(), 0.0f, kShrinkTime);
    // Once out of the list the blob no longer leans or takes hits, while its shrink tween runs on.
    _rectCreamList.erase(_rectCreamList.begin() + hit);
    _currentCreamDetect = nullptr;
    if (_rectCreamList.empty()) CompleteStep();
}

void VacuumStepController::OnEnd() {
    if (!_vacuumCleanerHead) return;
    _vacuumCleanerHead->ResetPosition(true, [this] { StopHose(); });
}

void VacuumStepController::StopHose() {
    if (!_lineHandler) return;
    _lineHandler->StopCalculating();
    _lineHandler->StopUpdate();
}

// Without a nozzle there is no glide to wait for and the base step completes at once. With one,
// IsStepCompleted stays false until the glide ends, so the callbacks are removed first to keep
// drags from reaching OnDrag meanwhile.
void VacuumStepController::CompleteStep() {
    if (IsStepCompleted() || !_vacuumCleanerHead) {
        if (!IsStepCompleted()) TutorialStepController::CompleteStep();
        return;
    }
    _vacuumCleanerHead->RemoveAllEvent();
    _vacuumCleanerHead->ResetPosition(false, [this] {
        if (_rectVacuumBody) {
            engine::Ref<engine::RectTransform> body = _rectVacuumBody;
            // The hose follows the nozzle while the body leaves, and stops once it has left.
            ToolEntrance::Leave(_rectVacuumBody.Get(), MoveDirection::Left, [this, body] {
                StopHose();
                if (body) body->GetNode().SetActive(false);
            });
        }
        // The base step completes as the body starts to leave, not after it has left.
        TutorialStepController::CompleteStep();
    });
}

}  // namespace MorviTransform::Creamy::VacuumStep
