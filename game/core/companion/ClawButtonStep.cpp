/*
 * Runs a tap-driven sequence in which each button starts a character animation chain, and the
 * callback of that chain reveals the next button or moves on. The second button leads to an
 * optional offer, whose answer is stored through SetClickAds and read back through ClickAds to
 * choose the ending and towel animations. Accepting adds one more button before the ending, while
 * refusing goes straight to it. The step completes from the towel chain's callback, so progress
 * depends on these callbacks firing in order.
 */
#include "game/core/companion/ClawButtonStep.h"

#include "engine/base/StaticReset.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(ClawButtonStep)

bool ClawButtonStep::IsClickAds = false;
// The flag is class-wide and outlives any one step object, so it needs its own reset; otherwise an
// answer from an earlier play could still be read later.
static engine::StaticResetRegistrar resetClawButtonStep([] { ClawButtonStep::IsClickAds = false; });

// _names is not exposed here, so animation names come from the defaults or a derived constructor,
// not from template data.
void ClawButtonStep::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_characterClock", _characterClock);
    v.Field("_buttonClaw1", _buttonClaw1);
    v.Field("_buttonClaw2", _buttonClaw2);
    v.Field("_buttonClawAds", _buttonClawAds);
    v.Field("_buttonClawTowel", _buttonClawTowel);
    v.Field("_soundClick01", _soundClick01);
    v.Field("_soundClick05", _soundClick05);
    v.Field("_soundSnap", _soundSnap);
    v.Field("_soundSnap2", _soundSnap2);
    v.Field("_clawSound", _clawSound);
    v.Field("_clawSound2", _clawSound2);
    v.Field("_stepAds", _stepAds);
    v.Method("OnClickButton1", &ClawButtonStep::OnClickButton1);
    v.Method("OnClickButton2", &ClawButtonStep::OnClickButton2);
    v.Method("OnCLickButtonClawAds", &ClawButtonStep::OnCLickButtonClawAds);
    v.Method("OnClickButtonTowel", &ClawButtonStep::OnClickButtonTowel);
}

void ClawButtonStep::Start() {
    // Each reference is optional: an unwired button or offer is skipped and the rest of the step
    // still gets its listeners.
    if (_buttonClaw1) _buttonClaw1->onClick.AddListener(this, &ClawButtonStep::OnClickButton1);
    if (_buttonClaw2) _buttonClaw2->onClick.AddListener(this, &ClawButtonStep::OnClickButton2);
    if (_buttonClawAds) _buttonClawAds->onClick.AddListener(this, &ClawButtonStep::OnCLickButtonClawAds);
    if (_buttonClawTowel) _buttonClawTowel->onClick.AddListener(this, &ClawButtonStep::OnClickButtonTowel);
    if (_stepAds) {
        _stepAds->OnAdsClick.AddListener(this, &ClawButtonStep::OnClickAds);
        _stepAds->OnCloseClick.AddListener(this, &ClawButtonStep::OnClickCloseAds);
    }
}

// Keep this in line with the PlayChain calls below: a chain added there should be declared here
// too, under the same wiring condition.
void ClawButtonStep::DeclarePlays(SkeletonPlays& plays) const {
    MorviTransform::StepController::DeclarePlays(plays);
    auto chain = [&plays](const std::vector<std::string>& names, const std::string& idle) {
        for (const std::string& n : names) plays.Animation(n);
        plays.Animation(idle);
    };
    chain(_names.play, _names.playIdle);
    chain(_names.button1, _names.button1Idle);
    chain(_names.button2, _names.button2Idle);
    if (_stepAds) chain(_names.accepted, _names.acceptedIdle);
    if (_buttonClawAds) chain(_names.adButton, _names.adButtonIdle);
    // Both outcomes are declared because the offer's answer is not known yet. The helper takes a
    // single idle, so the bonus idle is added separately.
    chain({_names.end, _names.endBonus}, _names.endIdle);
    plays.Animation(_names.endBonusIdle);
    if (_buttonClawTowel) {
        chain({_names.towel, _names.towelBonus}, _names.towelIdle);
        plays.Animation(_names.towelBonusIdle);
    }
}

// _characterClock takes precedence when wired; otherwise the skeleton inherited from the base step
// is animated. Every chain goes through here, so they all play on the same character.
engine::SkeletonView* ClawButtonStep::Character() const {
    return _characterClock ? _characterClock.Get() : _skeletonGraphic.Get();
}

// Claims a stage for its first tap. For example, the first Take(kButton1) marks the slot and
// returns true, and a second one returns false, so the handler leaves before it restarts the chain
// or repeats the sounds.
bool ClawButtonStep::Take(Stage stage) {
    if (_used[stage]) return false;
    _used[stage] = true;
    return true;
}

void ClawButtonStep::ShowButton(engine::Ref<engine::Button>& button) {
    if (button) button->GetNode().SetActive(true);
}

void ClawButtonStep::PlayClawSound() {
    if (_clawSound) _clawSound->Play();
}

// Started as a separate task so that the 0.1 s sound delay does not hold back the animation chain
// the caller starts next.
void ClawButtonStep::ClickFeedback() {
    engine::StartTask(this, ClickFeedbackRoutine());
}

engine::Task ClawButtonStep::ClickFeedbackRoutine() {
    if (_soundClick05) _soundClick05->Play();
    Companion::Vibrate(kVibration);
    co_await FrameWaitHelpers::Wait(this, kClawSoundDelay);
    if (_clawSound2) _clawSound2->Play("Claw", false);
}

// Bridges a chain callback, which cannot wait by itself, to a member call after a delay. The wait
// is tied to this step.
engine::Task ClawButtonStep::WaitThen(float seconds, void (ClawButtonStep::*next)()) {
    co_await FrameWaitHelpers::Wait(this, seconds);
    (this->*next)();
}

// withSound2 is false only for button 1's chain, where a "sound2" event is dropped. Event names
// other than these two have no effect.
void ClawButtonStep::OnButtonEvent(const std::string& name, bool withSound2) {
    if (name == "sound") {
        if (_soundSnap) _soundSnap->Play();
        Companion::Vibrate(kVibration);
    } else if (withSound2 && name == "sound2") {
        if (_soundClick05) _soundClick05->Play();
        Companion::Vibrate(kVibration);
    }
}

void ClawButtonStep::Play() {
    PlayClawSound();
    // Button 1 appears from the chain's callback rather than right away, so the player cannot tap
    // ahead of the opening animation.
    Companion::PlayChain(
        Character(), _names.play, _names.playIdle, [this] { ShowButton(_buttonClaw1); }, this);
}

void ClawButtonStep::OnClickButton1() {
    if (!Take(kButton1)) return;
    ClickFeedback();
    Companion::PlayChain(Character(), _names.button1, _names.button1Idle,
                         [this] { ShowButton(_buttonClaw2); }, this,
                         {[this](const std::string& n) { OnButtonEvent(n, false); }});
}

void ClawButtonStep::OnClickButton2() {
    if (!Take(kButton2)) return;
    ClickFeedback();
    // The callback only starts the timer; the offer comes kOfferDelay later, with the idle already
    // looping.
    Companion::PlayChain(
        Character(), _names.button2, _names.button2Idle,
        [this] { engine::StartTask(this, WaitThen(kOfferDelay, &ClawButtonStep::ShowOffer)); }, this,
        {[this](const std::string& n) { OnButtonEvent(n, true); }});
}

void ClawButtonStep::ShowOffer() {
    // With no offer wired, the step behaves as if it had been refused: the flag is cleared and the
    // plain ending plays, so the sequence cannot stall here.
    if (!_stepAds) {
        OnClickCloseAds();
        return;
    }
    _stepAds->ShowItem();
}

void ClawButtonStep::OnClickAds() {
    // The answer is stored now but first used in OnPlayAnimationEnd, after the extra button has
    // been tapped and its chain has played.
    SetClickAds(true);
    PlayClawSound();
    Companion::PlayChain(Character(), _names.accepted, _names.acceptedIdle,
                         [this] { ShowButton(_buttonClawAds); }, this,
                         {[this](const std::string& n) { OnButtonEvent(n, true); }});
}

void ClawButtonStep::OnCLickButtonClawAds() {
    if (!Take(kAdButton)) return;
    ClickFeedback();
    Companion::PlayChain(
        Character(), _names.adButton, _names.adButtonIdle,
        [this] { engine::StartTask(this, WaitThen(kOfferDelay, &ClawButtonStep::OnPlayAnimationEnd)); }, this,
        {[this](const std::string& n) { OnButtonEvent(n, true); }});
}

void ClawButtonStep::OnClickCloseAds() {
    // Must come before OnPlayAnimationEnd, which reads the flag to pick its branch. A true value
    // left from earlier would otherwise play the bonus ending after a refusal.
    SetClickAds(false);
    OnPlayAnimationEnd();
}

void ClawButtonStep::OnPlayAnimationEnd() {
    PlayClawSound();
    // Read once so that the animation and its idle come from the same branch. With bonus true the
    // pair is endBonus and endBonusIdle. The same value is passed on as the last option, which
    // keeps events heard during the bonus idle only.
    const bool bonus = ClickAds();
    Companion::PlayChain(Character(), {bonus ? _names.endBonus : _names.end},
                         bonus ? _names.endBonusIdle : _names.endIdle,
                         [this] { ShowButton(_buttonClawTowel); }, this,
                         {[this](const std::string& n) { OnButtonEvent(n, true); }, bonus});
}

void ClawButtonStep::OnClickButtonTowel() {
    if (!Take(kTowel)) return;
    ClickFeedback();
    // Asks for the answer again instead of keeping it from the ending. Both use ClickAds, so a
    // subclass that stores its own flag must override the getter and setter together.
    const bool bonus = ClickAds();
    Companion::PlayChain(Character(), {bonus ? _names.towelBonus : _names.towel},
                         bonus ? _names.towelBonusIdle : _names.towelIdle, [this] { CompleteStep(); }, this,
                         {[this](const std::string& n) { OnButtonEvent(n, true); }});
}
