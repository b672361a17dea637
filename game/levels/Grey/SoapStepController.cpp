/*
 * Turns the pad's press, drag and release into calls of the inherited placing routine, and keeps
 * the character, the sound and the progress bar in step with it. BlobStep reports back through
 * OnBlobPlaced and OnAllPlaced, and the latter ends in CompleteStep. _isPadTouchBody remembers the
 * last contact state between drag calls.
 */
#include "game/levels/Grey/SoapStepController.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Grey::SoapStep {

ENGINE_REGISTER_COMPONENT(SoapStepController)

void SoapStepController::DeclarePlays(SkeletonPlays& plays) const {
    BlobStep::DeclarePlays(plays);
    plays.Animations({"step_4_2", "step_6_1", "step_6_2", "step_8_3", "step_8"});
}

void SoapStepController::Fields(engine::FieldVisitor& v) {
    BlobStep::Fields(v);
    v.Field("_scouringPad", _scouringPad);
    v.Field("_soapList", _soapList);
    v.Field("_rectSoapArea", _rectSoapArea);
    v.Field("_mudHolder", _mudHolder);
    v.Field("_soundSoap", _soundSoap);
}

void SoapStepController::StartStep() {
    BlobStep::StartStep();
    SubcribePadEvent();
}

void SoapStepController::SubcribePadEvent() {
    if (_scouringPad)
        _scouringPad->SetCallbackWithAction([this] { StartDetect(); }, [this] { OnDrag(); },
                                            [this] { OnEnd(); });
}

void SoapStepController::Play() {
    // The starting count is kept as the divisor for the progress, as _soapList itself shrinks.
    _maxSoap = static_cast<int>(_soapList.size());
    UIManager* ui = UIManager::Instance();
    _uiScreenProgress = ui ? ui->GetScreen<UIScreenProgress>() : nullptr;
    // A missing screen is only logged; the step can still be played, without a bar.
    if (!_uiScreenProgress)
        engine::Log::Error("SoapStepController: screen UIScreenProgress is not registered");
    EnterTool(_scouringPad.Get(), [this] {
        SetCharacter("step_4_2", true);
        SetupHand();
        if (UIManager* ui = UIManager::Instance(); ui && _uiScreenProgress)
            ui->ShowScreen<UIScreenProgress>();
    });
}

// Runs on the press and again on each drag call, so HideHand and StartPlacing have to tolerate
// repeated calls.
void SoapStepController::StartDetect() {
    HideHand();
    StartPlacing(_soapList, _scouringPad ? &_scouringPad->Transform() : nullptr);
}

void SoapStepController::OnDrag() {
    StartDetect();
    const bool onBody = Hits(_scouringPad ? &_scouringPad->Transform() : nullptr, _rectSoapArea.Get());
    // Only a change of contact acts. Without the flag, each drag call on the body would start
    // "step_6_1" and the sound anew.
    if (onBody && !_isPadTouchBody) {
        _isPadTouchBody = true;
        SetCharacter("step_6_1", true);
        PlaySound(_soundSoap);
    } else if (!onBody && _isPadTouchBody) {
        _isPadTouchBody = false;
        SetCharacter("step_6_2", false);
        QueueCharacter("step_8_3", true);
        StopSound(_soundSoap);
    }
}

void SoapStepController::OnBlobPlaced(std::size_t left) {
    // With 10 blobs at the start and 7 left, the bar gets (10 - 7) / 10 * 100 = 30. The test for
    // _maxSoap keeps the division away from zero.
    if (_uiScreenProgress && _maxSoap > 0)
        _uiScreenProgress->UpdateProgress(static_cast<float>(_maxSoap - static_cast<int>(left)) /
                                          static_cast<float>(_maxSoap) * 100.0f);
}

void SoapStepController::OnAllPlaced() {
    if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenProgress>();
    CompleteStep();
}

void SoapStepController::OnEnd() {
    StopPlacing();
    StopSound(_soundSoap);
    // Cleared so that the next press on the body counts as a new contact and starts the animation
    // and sound again.
    _isPadTouchBody = false;
    if (_scouringPad) _scouringPad->ResetPosition(true, nullptr);
    SetCharacter("step_6_2", false);
    QueueCharacter("step_8", true);
}

void SoapStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    if (_mudHolder) _mudHolder->SetActive(false);
    SetCharacter("step_6_2", false);
    QueueCharacter("step_8_3", true);
    if (_scouringPad) {
        _scouringPad->SetActiveDrag(false);
        // With the callbacks gone, a late release cannot call OnEnd and pull the pad back while it
        // leaves.
        _scouringPad->RemoveAllEvent();
        // The callback holds its own reference and tests it, so it does not depend on this step
        // when the pad has left.
        engine::Ref<ScouringPad> pad = _scouringPad;
        LeaveTool(_scouringPad.Get(), MoveDirection::Left, kPadLeave, [pad] {
            if (pad) pad->GetNode().SetActive(false);
        });
    }
    BlobStep::CompleteStep();
    engine::StartTask(this, StopSoundLater());
}

// Stops the sound two frames after completion, which also catches a start made in between.
engine::Task SoapStepController::StopSoundLater() {
    co_await engine::NextFrame(this);
    co_await engine::NextFrame(this);
    StopSound(_soundSoap);
}

void SoapStepController::OnDisable() {
    BlobStep::OnDisable();
    StopSound(_soundSoap);
}

}  // namespace MorviTransform::Grey::SoapStep
