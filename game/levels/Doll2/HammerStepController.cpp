/*
 * Turns a drag that reaches the target into one scripted blow. OnHammerDrag tests the hit and
 * snaps the hammer into place, the snap's callback starts SlamRoutine, and that plays the
 * animation, waits out its length and completes the step. The visible damage and the sound run
 * beside this chain, from the animation's own event.
 */
#include "game/levels/Doll2/HammerStepController.h"

#include "engine/core/TypeRegistry.h"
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

void HammerStepController::OnHammerDrag() {
    // _isBlowing is set on the first hit and not cleared here, so later drag calls cannot start a
    // second blow.
    if (_isBlowing || !_hammer || !Hits(&_hammer->Transform(), _rectSlam.Get())) return;
    _isBlowing = true;
    // Without _tfInit the target is where the hammer already stands, and the blow still follows
    // from the snap's callback.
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
    // With no mix the blow starts in its own pose instead of blending out of the previous
    // animation.
    if (blow) blow->SetMixDuration(0);
    QueueCharacter("idle4", true);
}

float HammerStepController::GetAnimationLength() const {
    // Without a skeleton the length is 0, so the routine goes on to complete the step without a
    // blow.
    if (!_skeletonGraphic) return 0;
    return SpineHelper::SpineHelper::GetAnimationDuration(_skeletonGraphic.Get(), "hammer");
}

void HammerStepController::OnCharacterEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != SpineHelper::SpineHelper::kSoundEvent) return;
    for (const auto& go : _goLineBodyList)
        if (go) go->SetActive(false);
    PlaySound(_slamSound);
}

}  // namespace MorviTransform::Doll2::HammerStep
