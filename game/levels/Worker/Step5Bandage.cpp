/*
 * One trigger plays the bandage animation, and its completion loops an idle and starts a short
 * delay before the step ends. Which pair of animations is used depends on the choice left in
 * Step4Hammer::IsClickAds, so that step has to have run first.
 */
#include "game/levels/Worker/Step5Bandage.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Worker/Step4Hammer.h"

namespace MorviTransform::Worker {

ENGINE_REGISTER_COMPONENT(Step5Bandage)

using Spine = SpineHelper::SpineHelper;

void Step5Bandage::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterWorker", _characterWorker);
    v.Field("_bandageSound", _bandageSound);
    v.Method("OnInteracStep5", &Step5Bandage::OnInteracStep5);
}

void Step5Bandage::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"bandage", "bandage2", "idle11", "idle12"}).Events({"sound", "sound2"});
}

void Step5Bandage::OnInteracStep5() {
    if (_isBandaging) return;
    _isBandaging = true;
    if (_bandageSound) _bandageSound->Play();
    // The choice is read once and captured by the completion lambda, so the pair always matches:
    // true gives "bandage2" then "idle12", false gives "bandage" then "idle11".
    const bool bonus = Step4Hammer::IsClickAds;
    engine::TrackEntry entry =
        Spine::SetAnimation(_characterWorker.Get(), bonus ? "bandage2" : "bandage", false);
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name == "sound") {
                if (_bandageSound) _bandageSound->Play();
            } else if (name == "sound2") {
                Companion::Vibrate(kVibration);
            }
        },
        this);
    auto done = [this, bonus] {
        Spine::SetAnimation(_characterWorker.Get(), bonus ? "idle12" : "idle11", true);
        engine::StartTask(this, CompleteLater());
    };
    // Without a track there is nothing to wait for, so the idle and the delayed completion start
    // directly.
    if (!entry) {
        done();
        return;
    }
    Spine::OnComplete(entry, done, this);
}

engine::Task Step5Bandage::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::Worker
