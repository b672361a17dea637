/*
 * Runs the blows of the hammer step one record at a time. A drag that hits the current RectSlam
 * sets _isDetected and snaps the hammer to its start; the end of the snap starts SlamRoutine,
 * which plays the blow, waits it out and moves _currentRectIndex on. The routine then either opens
 * the next record for dragging or completes the step. _currentRectIndex and _isDetected are the
 * shared state: the drag handler, the sound event and the routine all find their record through
 * the index.
 */
#include "game/levels/Robot/HammerStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Robot::HammerStep {

ENGINE_REGISTER_COMPONENT(HammerStepController)

void HammerStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    for (const auto& slam : _slamInforList)
        plays.Animation(slam.SlamAnimationName).Animation(slam.IdleAnimationName);
}

void HammerStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_slamSound", _slamSound);
    v.Field("_hammer", _hammer);
    v.Field("_slamInforList", _slamInforList);
    v.Field("_goSeamlessList", _goSeamlessList);
    v.Field("_goLineBodyList", _goLineBodyList);
    v.Field("_tfHammerBone", _tfHammerBone);
}

// Returns nullptr once the index has run past the list, which is how SlamRoutine knows the blows
// are over: with 3 records the index reaches 3 after the last one.
HammerSlamInfor* HammerStepController::CurrentRecord() {
    if (_currentRectIndex < 0 || _currentRectIndex >= static_cast<int>(_slamInforList.size())) return nullptr;
    return &_slamInforList[static_cast<std::size_t>(_currentRectIndex)];
}

void HammerStepController::Play() {
    // The hammer is put on the bone before the base Play runs, so the base finds it already there.
    if (_hammer && _tfHammerBone) _hammer->Transform().SetPosition(_tfHammerBone->position());
    HammerAsideStep::Play();
}

void HammerStepController::SetActiveSeamless(bool on) {
    for (const auto& go : _goSeamlessList)
        if (go) go->SetActive(on);
}

void HammerStepController::OnHammerDrag() {
    HammerSlamInfor* record = CurrentRecord();
    if (!record || _isDetected || !_hammer) return;
    if (!Hits(&_hammer->Transform(), record->RectSlam.Get())) return;
    // Set before the snap starts, so further drag calls during the snap and the slam cannot start
    // the same blow twice.
    _isDetected = true;
    PerformSlamAnimation();
}

void HammerStepController::PerformSlamAnimation() {
    HammerSlamInfor* record = CurrentRecord();
    if (!record || !_hammer) return;
    // Without a TfInit the hammer snaps to where it already is, so the routine is still reached
    // through the same callback.
    const engine::Vector3 to = record->TfInit ? record->TfInit->position() : _hammer->Transform().position();
    // The captured Ref is tested when the snap ends, so no routine starts if the controller is no
    // longer there.
    Snap(_hammer.Get(), to, std::nullopt, [self = engine::Ref<HammerStepController>(this)] {
        if (self) engine::StartTask(self.Get(), self->SlamRoutine());
    });
}

engine::Task HammerStepController::SlamRoutine() {
    if (_hammer) {
        // Hidden before it goes home, so the jump is not seen.
        _hammer->GetNode().SetActive(false);
        _hammer->ResetPosition(false, 0.0f, nullptr);
    }
    float length = 0;
    if (HammerSlamInfor* record = CurrentRecord()) {
        record->PlayAnimation(_skeletonGraphic.Get());
        length = record->GetAnimationLength(_skeletonGraphic.Get());
    }
    co_await Wait(length);
    // Moved on only after the wait, because the sound event during the slam looks up GOFront
    // through the same index.
    ++_currentRectIndex;
    if (CurrentRecord()) {
        if (_hammer) {
            _hammer->SetActiveDrag(true);
            _hammer->GetNode().SetActive(true);
        }
        SubcribeHammerEvent();
        // Cleared only when another record is open; after the last blow it stays true.
        _isDetected = false;
    } else {
        CompleteStep();
    }
}

void HammerStepController::OnCharacterEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "sound") return;
    if (HammerSlamInfor* record = CurrentRecord())
        if (record->GOFront) record->GOFront->SetActive(true);
    PlaySound(_slamSound);
}

void HammerStepController::OnStepDone() {
    SetActiveSeamless(false);
    for (const auto& go : _goLineBodyList)
        if (go) go->SetActive(false);
    for (const HammerSlamInfor& record : _slamInforList)
        if (record.GOFront) record.GOFront->SetActive(false);
}

}  // namespace MorviTransform::Robot::HammerStep
