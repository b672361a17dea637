/*
 * Ends a step after its scratch tool reports completion, and fades a stain image with the wiped
 * fraction. In WipeStep control runs from the tool's event through OnScratchComplete and the delay
 * routine to the overridable OnWiped. StainProgress stands apart from that chain and listens to
 * the tool's progress event instead.
 */
#include "game/core/companion/WipeStep.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(WipeStep)
ENGINE_REGISTER_COMPONENT(StainProgress)

void WipeStep::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_dragWithScratchableCustom", _dragWithScratchableCustom);
    v.Field("_groupStep", _groupStep);
    v.Field("_completeDelay", _completeDelay, 0.0f);
    v.Method("OnScratchComplete", &WipeStep::OnScratchComplete);
}

void WipeStep::Start() {
    if (_dragWithScratchableCustom)
        _dragWithScratchableCustom->OnScratchComplete.AddListener(this, &WipeStep::OnScratchComplete);
}

void WipeStep::Play() {
    if (_groupStep) _groupStep->SetActive(true);
}

void WipeStep::OnScratchComplete() {
    // The flag is raised before the delay starts, so a second report during the wait cannot
    // complete the step twice.
    if (_wiped) return;
    _wiped = true;
    engine::StartTask(this, WipedRoutine());
}

engine::Task WipeStep::WipedRoutine() {
    co_await FrameWaitHelpers::Wait(this, _completeDelay);
    OnWiped();
}

void WipeStep::OnWiped() {
    CompleteStep();
}

void StainProgress::Fields(engine::FieldVisitor& v) {
    v.Field("_scratchCardProgress", _scratchCardProgress);
    v.Field("_stains", _stains);
}

void StainProgress::Start() {
    if (_scratchCardProgress) _scratchCardProgress->OnProccessing.Add(this, &StainProgress::CheckProgress);
}

void StainProgress::CheckProgress(float progress) {
    if (!_stains) return;
    engine::Color c = _stains->color();
    // A fraction of 0.94 gives alpha 0.94, while 0.95 already gives 1, so the image does not stay
    // slightly transparent at the end.
    c.a = progress >= kProgressEraseDone ? 1.0f : progress;
    _stains->SetColor(c);
}
