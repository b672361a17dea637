/*
 * Runs a click-driven sequence in which the end of each one-shot animation opens the next stage,
 * by showing a button or by starting a timed task. The click handlers test two things: a flag that
 * says the stage has been reached, and a Take slot that says it has not been used. Accepting and
 * refusing share one slot, so the first answer decides. Play has to come first, because it adds
 * the listeners and sets the flag that the first claw click needs.
 */
#include "game/levels/PinkiDoll/Step5Claw.h"

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step5Claw)

bool Step5Claw::IsClickAds = false;
// The flag is static and outlives any one step, so the registrar supplies a way to put it back to
// false.
static engine::StaticResetRegistrar resetStep5Claw([] { Step5Claw::IsClickAds = false; });

void Step5Claw::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_characterPinkiDoll", _characterPinkiDoll);
    v.Field("_stepAds", _stepAds);
    v.Field("_buttonOn", _buttonOn);
    v.Field("_buttonOnAds", _buttonOnAds);
    v.Field("_click05", _click05);
    v.Field("_click01", _click01);
    v.Field("_clawSound", _clawSound);
    v.Method("OnClickClaw1", &Step5Claw::OnClickClaw1);
    v.Method("OnClickClawAds", &Step5Claw::OnClickClawAds);
    v.Method("OnClickAds", &Step5Claw::OnClickAds);
    v.Method("OnCloseAds", &Step5Claw::OnCloseAds);
}

void Step5Claw::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // These names have to match the ones passed to PlayChain and tested in OnCraneEvent below;
    // change them together.
    plays.Animations({"crane5", "idle11", "crane6", "crane7", "idle13", "crane8"});
    plays.Events({"sound", "sound2"});
}

void Step5Claw::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step5Claw::ZoomOutChar() {
    ZoomInBy(1.0f, {0, kZoomOutRise});
}

bool Step5Claw::Take(Stage stage) {
    // Tests and claims in one call, so only the first caller of a stage gets true. After an accept
    // has claimed kAnswer, a later OnCloseAds gets false here and IsClickAds stays true.
    if (_used[stage]) return false;
    _used[stage] = true;
    return true;
}

void Step5Claw::PlayClaw() {
    if (_clawSound) _clawSound->Play("Claw", false);
}

void Step5Claw::ShowButton(engine::Ref<engine::Button>& button) {
    if (button) button->GetNode().SetActive(true);
}

void Step5Claw::Play() {
    if (_isPlayed) return;
    _isPlayed = true;
    if (_stepAds) {
        _stepAds->OnAdsClick.AddListener(this, &Step5Claw::OnClickAds);
        _stepAds->OnCloseClick.AddListener(this, &Step5Claw::OnCloseAds);
    }
    if (_buttonOn) _buttonOn->onClick.AddListener(this, &Step5Claw::OnClickClaw1);
    if (_buttonOnAds) _buttonOnAds->onClick.AddListener(this, &Step5Claw::OnClickClawAds);
    PlayClaw();
    Companion::PlayChain(
        _characterPinkiDoll.Get(), {"crane5"}, "idle11", [this] { ShowButton(_buttonOn); }, this);
}

engine::Task Step5Claw::ClickFeedback() {
    if (_click05) _click05->Play();
    Companion::Vibrate(kClickVibration);
    co_await FrameWaitHelpers::Wait(this, kClawSoundDelay);
    PlayClaw();
}

void Step5Claw::OnCraneEvent(const std::string& name) {
    if (name != "sound" && name != "sound2") return;
    if (_click01) _click01->Play();
    Companion::Vibrate(kCraneVibration);
}

void Step5Claw::OnClickClaw1() {
    // The stage flag is tested before Take, so a click that comes too early does not use up the
    // slot. The other handlers keep the same order.
    if (!_isPlayed || !Take(kClaw1)) return;
    engine::StartTask(this, ClickFeedback());
    Companion::PlayChain(_characterPinkiDoll.Get(), {"crane6"}, "",
                         [this] { engine::StartTask(this, OfferLater()); }, this,
                         {[this](const std::string& name) { OnCraneEvent(name); }});
}

engine::Task Step5Claw::OfferLater() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    // Has to be set before the offer is shown: the offer may answer "closed" at once, and
    // OnCloseAds ignores answers while this is false. The direct call in the branch below depends
    // on it too.
    _isOffered = true;
    if (_stepAds) {
        _stepAds->ShowItem();
    } else {
        engine::Log::Error("Step5Claw: no offer on " + Path() + "; the step ends as refused");
        OnCloseAds();
    }
}

void Step5Claw::OnClickAds() {
    if (!_isOffered || !Take(kAnswer)) return;
    IsClickAds = true;
    _isAccepted = true;
    PlayClaw();
    Companion::PlayChain(
        _characterPinkiDoll.Get(), {"crane7"}, "idle13", [this] { ShowButton(_buttonOnAds); }, this);
}

void Step5Claw::OnClickClawAds() {
    if (!_isAccepted || !Take(kClawAds)) return;
    engine::StartTask(this, ClickFeedback());
    Companion::PlayChain(_characterPinkiDoll.Get(), {"crane8"}, "",
                         [this] { engine::StartTask(this, EndStep()); }, this,
                         {[this](const std::string& name) { OnCraneEvent(name); }});
}

void Step5Claw::OnCloseAds() {
    if (!_isOffered || !Take(kAnswer)) return;
    // Written even for a refusal, so a true left by an earlier accept does not reach the ending.
    IsClickAds = false;
    engine::StartTask(this, EndStep());
}

engine::Task Step5Claw::EndStep() {
    ZoomOutChar();
    // The zoom runs beside this wait. It takes 0.4 s and the wait 0.45 s, so the step completes
    // about 0.05 s after the zoom has ended.
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}
