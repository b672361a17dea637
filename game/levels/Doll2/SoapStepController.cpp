/*
 * Runs a step in which the player drags a bottle over empty places and fills them one by one. Play
 * brings the bottle in and shows the hints, each drag call fills at most one place, and a release
 * stops the sound and sends the bottle home. _soapList holds only the places still to fill, so it
 * drives the hit test, the progress and the completion alike.
 */
#include "game/levels/Doll2/SoapStepController.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Doll2::SoapStep {

ENGINE_REGISTER_COMPONENT(SoapStepController)

void SoapStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_soapSound", _soapSound);
    v.Field("_soapBottle", _soapBottle);
    v.Field("_soapList", _soapList);
}

void SoapStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeSoapBottle();
}

void SoapStepController::SubcribeSoapBottle() {
    if (_soapBottle)
        _soapBottle->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void SoapStepController::Play() {
    // The list shrinks as places are filled, so its starting size is kept as the divisor for the
    // progress.
    _maxSoap = static_cast<int>(_soapList.size());
    UIManager* ui = UIManager::Instance();
    _uiScreenProgress = ui ? ui->GetScreen<UIScreenProgress>() : nullptr;
    if (!_uiScreenProgress)
        engine::Log::Error("SoapStepController: screen UIScreenProgress is not registered");
    EnterTool(_soapBottle.Get(), [this] {
        SetupHand();
        if (UIManager* m = UIManager::Instance(); m && _uiScreenProgress) {
            m->ShowScreen<UIScreenProgress>();
            // Records that this step showed the bar, so CompleteRoutine and OnDestroy hide it only
            // when that happened.
            _isBarShown = true;
        }
        for (const auto& soap : _soapList)
            if (soap) soap->SetActiveCircle(true);
    });
}

void SoapStepController::OnDrag() {
    HideHand();
    if (IsStepCompleted() || !_soapBottle) return;
    const int hit = FirstHit(_soapBottle->RectDetect(), _soapList,
                             [](const engine::Ref<Soap>& s) { return s ? s->RectSoap() : nullptr; });
    if (hit < 0) return;
    PlaySound(_soapSound);
    engine::Ref<Soap> soap = _soapList[static_cast<std::size_t>(hit)];
    soap->SetActiveCircle(false);
    soap->SetScale(1, Soap::kScaleTime);
    // Once erased, a filled place cannot be hit again.
    _soapList.erase(_soapList.begin() + hit);
    // With 4 places, the first fill leaves 3 in the list: (4 - 3) / 4 * 100 gives 25. The _maxSoap
    // test keeps the division from being by zero.
    if (_uiScreenProgress && _maxSoap > 0)
        _uiScreenProgress->UpdateProgress(static_cast<float>(_maxSoap - static_cast<int>(_soapList.size())) /
                                          static_cast<float>(_maxSoap) * 100.0f);
    _soapBottle->SpraySoap();
    if (_soapList.empty()) CompleteStep();
}

void SoapStepController::OnEnd() {
    StopSound(_soapSound);
    if (_soapBottle) _soapBottle->ResetPosition(true, nullptr);
}

void SoapStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    engine::StartTask(this, CompleteRoutine());
}

engine::Task SoapStepController::CompleteRoutine() {
    if (UIManager* ui = UIManager::Instance(); ui && _isBarShown) ui->HideScreen<UIScreenProgress>();
    _isBarShown = false;
    if (_soapBottle) {
        // The bottle's events go before it leaves, so the player's drag no longer drives the step
        // during the exit.
        _soapBottle->RemoveAllEvent();
        engine::Ref<SoapBottle> bottle = _soapBottle;
        LeaveTool(_soapBottle.Get(), MoveDirection::Left, kBottleLeave, [bottle] {
            if (bottle) bottle->GetNode().SetActive(false);
        });
    }
    DragInterfaceStep::CompleteStep();
    // The last fill starts the sound in the same call that completes the step, and the release
    // callback can no longer be relied on to stop it, so it is stopped here after kSoundStopFrames
    // frames.
    for (int i = 0; i < kSoundStopFrames; ++i) co_await engine::NextFrame(this);
    StopSound(_soapSound);
}

void SoapStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    // Covers a step disabled in mid-drag, when no release may come to stop the sound.
    StopSound(_soapSound);
}

void SoapStepController::OnDestroy() {
    // A level left with the bar up does not leave it over the lobby.
    if (_isBarShown)
        if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenProgress>();
    _isBarShown = false;
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Doll2::SoapStep
