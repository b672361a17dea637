/*
 * Runs a chain of crane animations gated by three buttons, where the end of one stretch reveals
 * the button that starts the next. Play reveals the first button, the first two handlers go
 * through PlayPair to reveal the following one, and the third ends in CompleteLater. Each handler
 * first claims its stage with Take, then starts ClickFeedback as a separate task, so the click
 * sounds and the animation chain run side by side. The shared state is the _used array, one flag
 * for each button.
 */
#include "game/levels/Dorn/Step5Claw.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Dorn/DornZoom.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Step5Claw)

void Step5Claw::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"crane1", "crane2", "crane3", "crane4", "crane5", "crane6"});
}

void Step5Claw::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterDorn", _characterDorn);
    v.Field("_buttonClaw", _buttonClaw);
    v.Field("_buttonClaw2", _buttonClaw2);
    v.Field("_buttonClaw3", _buttonClaw3);
    v.Field("_click05", _click05);
    v.Field("_faceSound", _faceSound);
    v.Field("_soundBrain", _soundBrain);
    v.Field("_click01", _click01);
    v.Field("_clawSound", _clawSound);
    v.Method("OnClickButton1", &Step5Claw::OnClickButton1);
    v.Method("OnClickButton2", &Step5Claw::OnClickButton2);
    v.Method("OnClickButton3", &Step5Claw::OnClickButton3);
}

void Step5Claw::Start() {
    if (_buttonClaw) _buttonClaw->onClick.AddListener(this, &Step5Claw::OnClickButton1);
    if (_buttonClaw2) _buttonClaw2->onClick.AddListener(this, &Step5Claw::OnClickButton2);
    if (_buttonClaw3) _buttonClaw3->onClick.AddListener(this, &Step5Claw::OnClickButton3);
}

void Step5Claw::ZoomInCharacter() {
    ZoomTo(_characterContainer, _skeletonGraphic, kZoomScale, 0, 250);
}

// Claims a stage: the first call for it sets the flag and returns true, later calls return false.
// A double tap on button 1 therefore starts one chain, not two overlapping ones.
bool Step5Claw::Take(Stage stage) {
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
    PlayClaw();
    Companion::PlayChain(
        _characterDorn.Get(), {"crane1"}, "", [this] { ShowButton(_buttonClaw); }, this);
}

// Runs as its own task because of the wait, so the handler that started it can go on to start the
// animation without being delayed by it.
engine::Task Step5Claw::ClickFeedback() {
    if (_click05) _click05->Play();
    Companion::Vibrate(kClickVibration);
    co_await FrameWaitHelpers::Wait(this, kClawSoundDelay);
    PlayClaw();
}

// Maps an event to its sound. Names not listed return before the vibration, whereas a listed event
// whose sound is unassigned still vibrates.
void Step5Claw::OnCraneEvent(const std::string& name) {
    MorviSound* sound = nullptr;
    if (name == "sound")
        sound = _soundBrain.Get();
    else if (name == "sound2" || name == "sound3")
        sound = _click01.Get();
    else
        return;
    if (sound) sound->Play();
    Companion::Vibrate(kCraneVibration);
}

// Kept apart from OnCraneEvent because the same event names mean other sounds here: "sound" plays
// _click05 instead of _soundBrain, and "sound2" plays _faceSound instead of _click01.
void Step5Claw::OnLastCraneEvent(const std::string& name) {
    if (name == "sound") {
        if (_click05) _click05->Play();
        Companion::Vibrate(kClickVibration);
    } else if (name == "sound2") {
        if (_faceSound) _faceSound->Play();
        Companion::Vibrate(kFaceVibration);
    }
}

void Step5Claw::PlayPair(const std::string& first, const std::string& second,
                         engine::Ref<engine::Button>& next) {
    // The callbacks run after this method has returned, so `second` is captured by copy, while
    // `next` is captured by reference and must be a member button of the step, never a local Ref.
    // For button 1, "crane2" ends, the claw sound plays, "crane3" starts, and its end shows
    // _buttonClaw2. The event handler is passed with the first animation alone, so events of the
    // second one do not reach OnCraneEvent.
    Companion::PlayChain(_characterDorn.Get(), {first}, "",
                         [this, second, &next] {
                             PlayClaw();
                             Companion::PlayChain(
                                 _characterDorn.Get(), {second}, "", [this, &next] { ShowButton(next); },
                                 this);
                         },
                         this, {[this](const std::string& name) { OnCraneEvent(name); }});
}

void Step5Claw::OnClickButton1() {
    if (!Take(kButton1)) return;
    engine::StartTask(this, ClickFeedback());
    PlayPair("crane2", "crane3", _buttonClaw2);
}

void Step5Claw::OnClickButton2() {
    if (!Take(kButton2)) return;
    engine::StartTask(this, ClickFeedback());
    PlayPair("crane4", "crane5", _buttonClaw3);
}

void Step5Claw::OnClickButton3() {
    if (!Take(kButton3)) return;
    engine::StartTask(this, ClickFeedback());
    // The end callback is a plain lambda and cannot wait, so it starts CompleteLater as a task for
    // the pause before completion.
    Companion::PlayChain(_characterDorn.Get(), {"crane6"}, "",
                         [this] { engine::StartTask(this, CompleteLater()); }, this,
                         {[this](const std::string& name) { OnLastCraneEvent(name); }});
}

engine::Task Step5Claw::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::Dorn
