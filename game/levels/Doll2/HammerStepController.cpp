#include "game/levels/Doll2/HammerStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Doll2::HammerStep {

ENGINE_REGISTER_COMPONENT(HammerStepController)

void HammerStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_slamSound", _slamSound);
    v.Field("_hammer", _hammer);
    v.Field("_rectSlam", _rectSlam);
    v.Field("_tfInit", _tfInit);
    v.Field("_goLineBodyList", _goLineBodyList);
}

void HammerStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"hammer", "idle4"}).Events({"sound"});
}

void HammerStepController::Play() {
    if (_skeletonGraphic) engine::Tween::AnchorPosX(&_skeletonGraphic->Transform(), kAsideX, kAsideTime);
    EnterTool(
        _hammer.Get(), [this] { SetupHand(); }, MoveDirection::Right);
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

void HammerStepController::OnDrag() {
    HideHand();
    if (_isBlowing || !_hammer || !Hits(&_hammer->Transform(), _rectSlam.Get())) return;
    _isBlowing = true;
    const engine::Vector3 to = _tfInit ? _tfInit->position() : _hammer->Transform().position();
    Snap(_hammer.Get(), to, std::nullopt, [self = engine::Ref<HammerStepController>(this)] {
        if (self) engine::StartTask(self.Get(), self->SlamRoutine());
    });
}

engine::Task HammerStepController::SlamRoutine() {
    if (_hammer) {
        _hammer->GetNode().SetActive(false);
        _hammer->ResetPosition(false, 0.0f, nullptr);
    }
    PlayAnimation();
    co_await Wait(GetAnimationLength());
    CompleteStep();
}

void HammerStepController::PlayAnimation() {
    if (!_skeletonGraphic) return;
    engine::TrackEntry blow = SetCharacter("hammer", false);
    if (blow) blow->SetMixDuration(0);
    QueueCharacter("idle4", true);
}

float HammerStepController::GetAnimationLength() const {
    if (!_skeletonGraphic) return 0;
    return SpineHelper::SpineHelper::GetAnimationDuration(_skeletonGraphic.Get(), "hammer");
}

void HammerStepController::EventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != SpineHelper::SpineHelper::kSoundEvent) return;
    for (const auto& go : _goLineBodyList)
        if (go) go->SetActive(false);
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
    DragInterfaceStep::CompleteStep();
}

void HammerStepController::OnDestroy() {
    RemoveEventTrigger();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Doll2::HammerStep
