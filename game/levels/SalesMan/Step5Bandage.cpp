#include "game/levels/SalesMan/Step5Bandage.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/steps/SkeletonPlays.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step5Bandage)

bool Step5Bandage::IsClickAds = false;
static engine::StaticResetRegistrar resetStep5Bandage([] { Step5Bandage::IsClickAds = false; });

void Step5Bandage::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterSalesMan", _characterSalesMan);
    v.Field("_bandage1", _bandage1);
    v.Field("_bandage2", _bandage2);
    v.Field("_stepAds", _stepAds);
    v.Field("_bandageInterac1", _bandageInterac1);
    v.Field("_bandageInterac2", _bandageInterac2);
    v.Method("OnDoneBandage1", &Step5Bandage::OnDoneBandage1);
    v.Method("OnClickAds", &Step5Bandage::OnClickAds);
    v.Method("OnCLickCloseAds", &Step5Bandage::OnCLickCloseAds);
    v.Method("OnDelayWin", &Step5Bandage::OnDelayWin);
    v.Method("DelayWin", &Step5Bandage::DelayWin);
}

void Step5Bandage::Start() {
    MorviStepCustom::Start();
    if (!_stepAds) return;
    _stepAds->OnAdsClick.AddListener(this, &Step5Bandage::OnClickAds);
    _stepAds->OnCloseClick.AddListener(this, &Step5Bandage::OnCLickCloseAds);
}

void Step5Bandage::OnDoneBandage1() {
    // The offer is asked once per play. The bandage raises its interaction list at both wounds, and
    // a second ShowItem after an accepted offer answers with the close list, which would turn the
    // answer into a refusal and give the plain ending.
    if (_isOfferAsked) return;
    _isOfferAsked = true;
    engine::StartTask(this, OfferLater());
}

engine::Task Step5Bandage::OfferLater() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (_stepAds)
        _stepAds->ShowItem();
    else
        OnCLickCloseAds();
}

void Step5Bandage::OnClickAds() {
    IsClickAds = true;
    if (_bandage2) _bandage2->GetNode().SetActive(true);
}

void Step5Bandage::OnCLickCloseAds() {
    IsClickAds = false;
    DelayWin(kRefuseDelay);
}

void Step5Bandage::OnDelayWin(float time) {
    DelayWin(time);
}

void Step5Bandage::DelayWin(float time) {
    // The step completes once, whichever of the refusal and the second bandage asks first.
    if (_isWinning) return;
    _isWinning = true;
    engine::StartTask(this, DelayWinRoutine(time));
}

engine::Task Step5Bandage::DelayWinRoutine(float time) {
    co_await FrameWaitHelpers::Wait(this, time);
    CompleteStep();
    if (_bandageInterac1) _bandageInterac1->SetActive(false);
    if (_bandageInterac2) _bandageInterac2->SetActive(false);
}

void Step5Bandage::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    // Its bandage (a PliersItem in the step group) plays these on the same view.
    plays.Animations({"bandage1", "bandage2"}).Events({"sound"});
}
