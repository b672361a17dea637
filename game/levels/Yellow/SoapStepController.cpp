/*
 * Runs a step in which a dragged bottle fills each place once, moving it from _soapBubbleList to
 * _soapDoneList. StartStep hooks the drag callback and takes the total, so it has to run before
 * Play. Each drag frame goes through CheckToSpawnSoap, where _canSpawnSoap is the gate: a hit
 * closes it, and the callback given to SpraySoap opens it again or, with no place left, completes
 * the step.
 */
#include "game/levels/Yellow/SoapStepController.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Yellow::SoapStep {

ENGINE_REGISTER_COMPONENT(SoapStepController)

void SoapStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"close_eye3", "idle_pen"});
}

void SoapStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_morviSound", _morviSound);
    v.Field("_soapBottle", _soapBottle);
    v.Field("_rectSpray", _rectSpray);
    v.Field("_soapBubbleList", _soapBubbleList);
}

void SoapStepController::StartStep() {
    DragInterfaceStep::StartStep();
    _canSpawnSoap = true;
    SubcribeSoapBottleEvent();
    // Taken before any place is filled: CheckToSpawnSoap erases from this list, so a size read
    // later would be too small for the progress sum.
    _maxSoap = static_cast<int>(_soapBubbleList.size());
    UIManager* ui = UIManager::Instance();
    _progressScreen = ui ? ui->GetScreen<UIScreenProgress>() : nullptr;
    if (!_progressScreen) engine::Log::Error("SoapStepController: screen UIScreenProgress is not registered");
}

void SoapStepController::SubcribeSoapBottleEvent() {
    if (_soapBottle)
        _soapBottle->SetCallbackWithAction(
            nullptr, [this] { CheckToSpawnSoap(); }, nullptr);
}

void SoapStepController::Play() {
    if (UIManager* ui = UIManager::Instance(); ui && _progressScreen) ui->ShowScreen<UIScreenProgress>();
    // The rings and the movement limit wait for EnterTool's callback instead of being switched on
    // at the call.
    EnterTool(_soapBottle.Get(), [this] {
        SetActiveCircleTutorial(true);
        SetLimit(true);
    });
}

void SoapStepController::CheckToSpawnSoap() {
    if (!_canSpawnSoap || !_soapBottle) return;
    const int hit = FirstHit(_rectSpray.Get(), _soapBubbleList,
                             [](const engine::Ref<SoapBubble>& b) { return b ? b->RtfBubble() : nullptr; });
    if (hit < 0) return;
    _canSpawnSoap = false;
    // Copied, not referenced, because the erase below shifts the list. With places A, B, C and hit
    // 1, B is kept here, the list becomes A, C and the done list gains B.
    engine::Ref<SoapBubble> bubble = _soapBubbleList[static_cast<std::size_t>(hit)];
    _soapBubbleList.erase(_soapBubbleList.begin() + hit);
    _soapDoneList.push_back(bubble);
    ++_currentSoap;
    // Progress is a percentage: the second of four places gives 2 / 4 * 100 = 50. The casts avoid
    // integer division, and the test on _maxSoap avoids dividing by zero.
    if (_progressScreen && _maxSoap > 0)
        _progressScreen->UpdateProgress(static_cast<float>(_currentSoap) / static_cast<float>(_maxSoap) *
                                        100.0f);
    engine::Tween::Scale(bubble->RtfBubble(), 1.0f, kBubbleGrowTime);
    _soapBottle->SpraySoap([this] {
        if (_soapBubbleList.empty()) CompleteStep();
        _canSpawnSoap = true;
    });
    PerformSpraySoap(bubble.Get());
}

void SoapStepController::PerformSpraySoap(SoapBubble* bubble) {
    PlaySound(_morviSound);
    SetCharacter("close_eye3", false);
    QueueCharacter("idle_pen", true);
    if (bubble && bubble->GOCircleTutorial()) bubble->GOCircleTutorial()->SetActive(false);
}

void SoapStepController::SetActiveCircleTutorial(bool shown) {
    for (const auto& b : _soapBubbleList)
        if (b && b->GOCircleTutorial()) b->GOCircleTutorial()->SetActive(shown);
}

void SoapStepController::SetLimit(bool on) {
    if (!_soapBottle) return;
    if (auto* limit = _soapBottle->GetNode().GetComponent<RyxLimit::LimitMovementArea>())
        limit->SetEnabled(on);
}

void SoapStepController::CompleteStep() {
    if (UIManager* ui = UIManager::Instance()) ui->HideScreen<UIScreenProgress>();
    // The limit goes off before LeaveTool, so the box cannot hold the bottle back on its way out.
    SetLimit(false);
    if (_soapBottle) {
        _soapBottle->RemoveAllEvent();
        LeaveTool(_soapBottle.Get(), MoveDirection::Left, kLeaveOffset, [this] {
            if (_soapBottle) _soapBottle->GetNode().SetActive(false);
            BlurAllSoap();
        });
    }
    // Not held back until the bottle has left; the hiding and the fade belong to the exit's own
    // callback.
    DragInterfaceStep::CompleteStep();
}

void SoapStepController::BlurAllSoap() {
    for (const auto& b : _soapDoneList) {
        if (!b || !b->RtfBubble()) continue;
        if (auto* image = b->RtfBubble()->GetNode().GetComponent<engine::Image>())
            engine::Tween::Fade(image, 0, kBlurTime);
    }
}

}  // namespace MorviTransform::Yellow::SoapStep
