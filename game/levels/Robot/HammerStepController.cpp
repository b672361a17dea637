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

HammerSlamInfor* HammerStepController::CurrentRecord() {
    if (_currentRectIndex < 0 || _currentRectIndex >= static_cast<int>(_slamInforList.size())) return nullptr;
    return &_slamInforList[static_cast<std::size_t>(_currentRectIndex)];
}

void HammerStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeHammerEvent();
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { EventTrigger(entry, e); }, this);
}

void HammerStepController::SubcribeHammerEvent() {
    if (_hammer)
        _hammer->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); },
                                       [this] {
                                           if (_hammer) _hammer->ResetPosition(true, nullptr);
                                       });
}

void HammerStepController::Play() {
    if (_hammer && _tfHammerBone) _hammer->Transform().SetPosition(_tfHammerBone->position());
    if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), kAsideX, kAsideTime);
    EnterTool(
        _hammer.Get(),
        [this] {
            SetupHand();
            SetActiveSeamless(true);
        },
        MoveDirection::Right);
}

void HammerStepController::SetActiveSeamless(bool on) {
    for (const auto& go : _goSeamlessList)
        if (go) go->SetActive(on);
}

void HammerStepController::OnDrag() {
    HideHand();
    HammerSlamInfor* record = CurrentRecord();
    if (!record || _isDetected || !_hammer) return;
    if (!Hits(&_hammer->Transform(), record->RectSlam.Get())) return;
    _isDetected = true;
    PerformSlamAnimation();
}

void HammerStepController::PerformSlamAnimation() {
    HammerSlamInfor* record = CurrentRecord();
    if (!record || !_hammer) return;
    const engine::Vector3 to = record->TfInit ? record->TfInit->position() : _hammer->Transform().position();
    Snap(_hammer.Get(), to, std::nullopt, [self = engine::Ref<HammerStepController>(this)] {
        if (self) engine::StartTask(self.Get(), self->SlamRoutine());
    });
}

engine::Task HammerStepController::SlamRoutine() {
    if (_hammer) {
        _hammer->GetNode().SetActive(false);
        _hammer->ResetPosition(false, 0.0f, nullptr);
    }
    float length = 0;
    if (HammerSlamInfor* record = CurrentRecord()) {
        record->PlayAnimation(_skeletonGraphic.Get());
        length = record->GetAnimationLength(_skeletonGraphic.Get());
    }
    co_await Wait(length);
    ++_currentRectIndex;
    if (CurrentRecord()) {
        if (_hammer) {
            _hammer->SetActiveDrag(true);
            _hammer->GetNode().SetActive(true);
        }
        SubcribeHammerEvent();
        _isDetected = false;
    } else {
        CompleteStep();
    }
}

void HammerStepController::EventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "sound") return;
    if (HammerSlamInfor* record = CurrentRecord())
        if (record->GOFront) record->GOFront->SetActive(true);
    PlaySound(_slamSound);
}

void HammerStepController::RemoveEventTrigger() {
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
}

void HammerStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveEventTrigger();
    if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), 0, kAsideTime);
    if (_hammer) {
        _hammer->SetActiveDrag(false);
        _hammer->RemoveAllEvent();
        LeaveTool(_hammer.Get(), MoveDirection::Left, kLeaveOffset, [tool = engine::Ref<Hammer>(_hammer)] {
            if (tool) tool->GetNode().SetActive(false);
        });
    }
    SetActiveSeamless(false);
    for (const auto& go : _goLineBodyList)
        if (go) go->SetActive(false);
    for (const HammerSlamInfor& record : _slamInforList)
        if (record.GOFront) record.GOFront->SetActive(false);
    DragInterfaceStep::CompleteStep();
}

void HammerStepController::OnDestroy() {
    RemoveEventTrigger();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Robot::HammerStep
