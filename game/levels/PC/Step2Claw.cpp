/*
 * Runs the claw step from two animations with a button tap between them. Play starts "crane1",
 * whose completion shows the button, and the tap starts "crane2", whose events drive sounds and
 * vibration. When that completes, the next screen shows and a delayed routine ends the step.
 * _isClicked lets one tap through and also keeps the button from appearing afterwards.
 */
#include "game/levels/PC/Step2Claw.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step2Claw)

using Spine = SpineHelper::SpineHelper;

void Step2Claw::Fields(engine::FieldVisitor& v) {
    MorviTransform::StepController::Fields(v);
    v.Field("_characterPC", _characterPC);
    v.Field("_screenStep3", _screenStep3);
    v.Field("_buttonClaw", _buttonClaw);
    v.Field("_clawSound", _clawSound);
    v.Field("_sound1", _sound1);
    v.Field("_sound2", _sound2);
    v.Field("_sound3", _sound3);
    v.Field("_sound4", _sound4);
    v.Field("_soundClick", _soundClick);
    v.Method("OnCLickButtonClaw", &Step2Claw::OnCLickButtonClaw);
}

void Step2Claw::Start() {
    if (_buttonClaw) _buttonClaw->onClick.AddListener(this, &Step2Claw::OnCLickButtonClaw);
}

void Step2Claw::ZoomInCharacter() {
    // The claw comes down onto the character where it stands: only the container scales.
    ZoomInBy(kZoomInScale, {0, 0});
}

void Step2Claw::Play() {
    if (_clawSound) _clawSound->Play("Claw");
    engine::TrackEntry entry = Spine::SetAnimation(_characterPC.Get(), "crane1", false);
    Spine::OnComplete(
        entry,
        [this] {
            // The tap handler can also be reached by its registered method name, so the click may
            // come before "crane1" ends; the button then stays as it is.
            if (_buttonClaw && !_isClicked) _buttonClaw->GetNode().SetActive(true);
        },
        this);
}

void Step2Claw::OnCLickButtonClaw() {
    // Only the first tap of the step counts.
    if (_isClicked) return;
    _isClicked = true;
    if (_soundClick) _soundClick->Play();
    Companion::Vibrate(50);
    // The second "Claw" sound is timed by its own task, so it runs beside "crane2" and does not
    // hold it up.
    engine::StartTask(this, ClawSoundRoutine());
    engine::TrackEntry entry = Spine::SetAnimation(_characterPC.Get(), "crane2", false);
    Spine::OnEvent(
        entry, [this](const std::string& name) { OnCraneEvent(name); }, this);
    Spine::OnComplete(
        entry,
        [this] {
            // Played once, not looped, unlike a usual idle, and set before the next screen is
            // shown.
            Spine::SetAnimation(_characterPC.Get(), "idle4", false);
            if (_screenStep3) _screenStep3->SetActive(true);
            engine::StartTask(this, CompleteRoutine());
        },
        this);
}

void Step2Claw::OnCraneEvent(const std::string& name) {
    struct Reaction {
        const char* event;
        MorviSound* sound;
        int vibration;
    };
    // Each row ties an event name to its sound and its vibration in milliseconds: "sound2" plays
    // _sound2 and vibrates for 100, while the 0 for "sound4" means sound alone.
    const Reaction reactions[] = {
        {"sound", _sound1.Get(), 50},
        {"sound2", _sound2.Get(), 100},
        {"sound3", _sound3.Get(), 50},
        {"sound4", _sound4.Get(), 0},
    };
    for (const Reaction& r : reactions) {
        // Whole names are compared, so "sound" does not also match "sound2"; a name not in the
        // table does nothing.
        if (name != r.event) continue;
        if (r.sound) r.sound->Play();
        if (r.vibration > 0) Companion::Vibrate(r.vibration);
    }
}

engine::Task Step2Claw::ClawSoundRoutine() {
    co_await FrameWaitHelpers::Wait(this, kClawSoundDelay);
    if (_clawSound) _clawSound->Play("Claw");
}

engine::Task Step2Claw::CompleteRoutine() {
    // The wait starts once the next screen has been switched on, so that screen is already up when
    // the step completes.
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}
