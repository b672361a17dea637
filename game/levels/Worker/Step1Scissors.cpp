/*
 * A bound trigger starts one cut animation, and the rest is driven from that animation's track:
 * its events set off sounds, vibration and the eye reset, and its end closes the step. The flag
 * raised at the trigger is never cleared here, so one component instance cuts at most once.
 */
#include "game/levels/Worker/Step1Scissors.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"

namespace MorviTransform::Worker {

ENGINE_REGISTER_COMPONENT(Step1Scissors)

using Spine = SpineHelper::SpineHelper;

void Step1Scissors::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("OnDoneStep1", OnDoneStep1);
    v.Field("_characterWorker", _characterWorker);
    v.Field("_scissorsSound", _scissorsSound);
    v.Field("_dropSound", _dropSound);
    v.Field("_eyeLeft", _eyeLeft);
    v.Field("_eyeRight", _eyeRight);
    v.Method("OnInteracScissors", &Step1Scissors::OnInteracScissors);
}

void Step1Scissors::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"cut_rope", "idle2"}).Events({"sound", "sound2"});
}

void Step1Scissors::OnInteracScissors() {
    if (_isCutting || IsStepCompleted()) return;
    _isCutting = true;
    engine::TrackEntry entry = Spine::SetAnimation(_characterWorker.Get(), "cut_rope", false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnCutEvent(name); }, this);
    Spine::OnComplete(
        entry, [this] { OnCutDone(); }, this);
    // No track means no completion callback, so the step is finished directly; otherwise it would
    // never end.
    if (!entry) OnCutDone();
}

void Step1Scissors::OnCutEvent(const std::string& name) {
    if (name == "sound") {
        if (_scissorsSound) _scissorsSound->Play();
        Companion::Vibrate(kVibration);
    } else if (name == "sound2") {
        // Zero is relative to each eye's parent, so the eyes land wherever their parents are at
        // that moment.
        if (_eyeLeft) _eyeLeft->SetLocalPosition({0, 0, 0});
        if (_eyeRight) _eyeRight->SetLocalPosition({0, 0, 0});
        if (_dropSound) _dropSound->Play();
        Companion::Vibrate(kVibration);
    }
}

void Step1Scissors::OnCutDone() {
    Spine::SetAnimation(_characterWorker.Get(), "idle2", true);
    // The step completes before the event goes out, so OnDoneStep1 listeners run after
    // CompleteStep.
    CompleteStep();
    OnDoneStep1.Invoke();
}

}  // namespace MorviTransform::Worker
