#pragma once
// MorviTransform::Creamy::VacuumStep::VacuumStepController: the vacuum sucks up the cream blobs of
// _rectCreamList. The hose (_lineHandler) is drawn once, then the vacuum's body slides in with the
// nozzle. Held, the hose is redrawn and its end follows the nozzle. On every held frame every blob
// left leans towards `target`: its pivot creeps `distance` units towards it (clamped to the rect),
// the blob staying where it is on screen; then the first blob under the nozzle's mouth shrinks
// away (towards its leaning pivot, 0.2 s) and leaves the list. With the last one the nozzle is
// taken from the player and glides home (0.2 s), then the body leaves and the step completes; the
// hose follows the nozzle until the body has left, and stops there.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/lines/LineHandler.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/levels/Creamy/VacuumCleaner.h"

namespace MorviTransform::Creamy::VacuumStep {

class VacuumStepController : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(VacuumStepController, "MorviTransform.Creamy.VacuumStep.VacuumStepController")
public:
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kSamePoint = 0.00001f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;

    // The pivot a blob of `size` at world point `from` leans to, `distance` units towards `to`:
    // the direction normalised (none when the points are not farther apart than 0.00001), each
    // coordinate moved by its share of the size and clamped to 0..1.
    static engine::Vector2 LeanPivot(engine::Vector2 pivot, engine::Vector2 from, engine::Vector2 to,
                                     engine::Vector2 size, float distance);
    // Leans one blob: its pivot as LeanPivot says, its anchored position moved so that the rect
    // stays where it is on screen.
    static void Lean(engine::RectTransform& blob, engine::Vector2 to, float distance);

    std::size_t BlobsLeft() const { return _rectCreamList.size(); }

private:
    engine::Task PlayRoutine();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void StopHose();

    engine::Ref<Robot::UILine::LineHandler> _lineHandler;
    engine::Ref<VacuumCleaner> _vacuumCleanerHead;
    engine::Ref<engine::RectTransform> _rectVacuumBody;
    std::vector<engine::Ref<engine::RectTransform>> _rectCreamList;
    engine::Ref<engine::RectTransform> _currentCreamDetect;
    engine::Ref<engine::RectTransform> target;
    float distance = 100;
};

}  // namespace MorviTransform::Creamy::VacuumStep
