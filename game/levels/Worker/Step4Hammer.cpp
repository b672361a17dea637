/*
 * Both hammer hits go through PlayHit, which plays an animation once, loops an idle and starts the
 * coroutine it was given. The first hit continues into ShowOffer, and the answer returns through
 * the offer's two events. Accepting opens the way to the second hit; both that hit and a refusal
 * end in CompleteLater.
 */
#include "game/levels/Worker/Step4Hammer.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step4Hammer)

bool Step4Hammer::IsClickAds = false;
// The static outlives every instance of the step, so a static reset has to clear it explicitly.
static engine::StaticResetRegistrar resetStep4Hammer([] { Step4Hammer::IsClickAds = false; });

using Spine = SpineHelper::SpineHelper;

void Step4Hammer::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterWorker", _characterWorker);
    v.Field("_stepAds", _stepAds);
    v.Field("_hammerAds", _hammerAds);
    v.Field("_hammerSound", _hammerSound);
    v.Method("OnInteracHammer", &Step4Hammer::OnInteracHammer);
    v.Method("OnInteracHammerAds", &Step4Hammer::OnInteracHammerAds);
}

void Step4Hammer::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"hammer", "idle9", "hammer2", "idle10"}).Events({"sound"});
}

void Step4Hammer::Start() {
    if (_stepAds && !_listening) {
        _listening = true;
        _stepAds->OnAdsClick.AddListener(this, &Step4Hammer::OnClickAds);
        _stepAds->OnCloseClick.AddListener(this, &Step4Hammer::OnClickCloseAds);
    }
}

void Step4Hammer::OnDestroy() {
    if (_stepAds && _listening) {
        _stepAds->OnAdsClick.RemoveListener(this, &Step4Hammer::OnClickAds);
        _stepAds->OnCloseClick.RemoveListener(this, &Step4Hammer::OnClickCloseAds);
    }
    _listening = false;
    MorviStepCustom::OnDestroy();
}

// The follow-up is passed as a member pointer, so its coroutine is created only once the hit has
// ended and the idle is set.
void Step4Hammer::PlayHit(const char* animation, const char* idle, engine::Task (Step4Hammer::*then)()) {
    engine::TrackEntry entry = Spine::SetAnimation(_characterWorker.Get(), animation, false);
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name != "sound") return;
            if (_hammerSound) _hammerSound->Play();
            Companion::Vibrate(kVibration);
        },
        this);
    auto done = [this, idle, then] {
        Spine::SetAnimation(_characterWorker.Get(), idle, true);
        engine::StartTask(this, (this->*then)());
    };
    // With no track the completion would never be called, so the idle and the follow-up start at
    // once.
    if (!entry) {
        done();
        return;
    }
    Spine::OnComplete(entry, done, this);
}

void Step4Hammer::OnInteracHammer() {
    if (_isHit) return;
    _isHit = true;
    PlayHit("hammer", "idle9", &Step4Hammer::ShowOffer);
}

engine::Task Step4Hammer::ShowOffer() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    // A missing offer counts as a refusal, so the step still reaches its end.
    if (_stepAds)
        _stepAds->ShowItem();
    else
        OnClickCloseAds();
}

void Step4Hammer::OnClickAds() {
    IsClickAds = true;
    if (_hammerAds) _hammerAds->SetActive(true);
}

void Step4Hammer::OnInteracHammerAds() {
    // The second hammer reacts only after an accepted offer, and once.
    if (_isHitAds || !IsClickAds) return;
    _isHitAds = true;
    PlayHit("hammer2", "idle10", &Step4Hammer::CompleteLater);
}

void Step4Hammer::OnClickCloseAds() {
    IsClickAds = false;
    engine::StartTask(this, CompleteLater());
}

engine::Task Step4Hammer::CompleteLater() {
    // The flag is raised before the wait, so a second call during that second returns instead of
    // completing the step again.
    if (_isCompleting) co_return;
    _isCompleting = true;
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}
