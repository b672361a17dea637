/*
 * Lets two clips be pulled in either order with one shared routine. The left and right handlers
 * only pass their own flag, animation names, hint and the opposite clip to Pull, which uses
 * _isFirst to tell the opening pull from the closing one. The opening pull gives the other clip
 * its raycasts back; the closing pull ends the step. Each has its own sound handler, as the
 * closing animation carries more sounds.
 */
#include "game/levels/SalesMan/Step4Clip.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/steps/SkeletonPlays.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step4Clip)

void Step4Clip::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("OnCompleteStep4", OnCompleteStep4);
    v.Field("_characterSales", _characterSales);
    v.Field("_hangingClipLeft", _hangingClipLeft);
    v.Field("_hangingClipRight", _hangingClipRight);
    v.Field("_tutorialLeft", _tutorialLeft);
    v.Field("_tutorialRight", _tutorialRight);
    v.Field("_click01", _click01);
    v.Field("_keysound2", _keysound2);
    v.Field("_stretchSound", _stretchSound);
    v.Method("OnInteracHangingClipLeft", &Step4Clip::OnInteracHangingClipLeft);
    v.Method("OnInteracHangingClipRight", &Step4Clip::OnInteracHangingClipRight);
}

void Step4Clip::OnInteracHangingClipLeft() {
    // The numbers in the animation names do not follow the sides: left owns 3 and 2, right owns
    // the plain name and 4. Left then right plays "hanging_clip3", "idle7", "hanging_clip4",
    // "idle8".
    Pull(_isLeftPulled, "hanging_clip3", "idle7", "hanging_clip2", _tutorialLeft, _hangingClipRight);
}

void Step4Clip::OnInteracHangingClipRight() {
    Pull(_isRightPulled, "hanging_clip", "idle6", "hanging_clip4", _tutorialRight, _hangingClipLeft);
}

void Step4Clip::Pull(bool& pulled, const std::string& first, const std::string& idle,
                     const std::string& second, engine::Ref<engine::Node>& hint,
                     engine::Ref<engine::CanvasGroup>& other) {
    // A clip's list may be raised on every held frame of its trigger: each clip acts once.
    if (pulled) return;
    // `pulled` refers to the caller's member, so this marks the left or the right clip for good.
    pulled = true;
    if (hint) hint->SetActive(false);
    engine::Ref<engine::CanvasGroup> otherClip = other;
    if (!_isFirst) {
        // Set at the hit and not when the animation ends, so a pull of the other clip counts as
        // second from this moment on.
        _isFirst = true;
        Companion::PlayChain(_characterSales.Get(), {first}, idle,
                             [otherClip] {
                                 if (otherClip) otherClip->SetBlocksRaycasts(true);
                             },
                             this, {[this](const std::string& name) { OnFirstEvent(name); }});
        return;
    }
    Companion::PlayChain(_characterSales.Get(), {second}, "idle8",
                         [this, otherClip] {
                             // The order matters to listeners: the group is already hidden and the
                             // step completed when OnCompleteStep4 is raised.
                             if (otherClip) otherClip->SetBlocksRaycasts(true);
                             if (_groupStep) _groupStep->SetActive(false);
                             CompleteStep();
                             OnCompleteStep4.Invoke();
                         },
                         this, {[this](const std::string& name) { OnSecondEvent(name); }});
}

void Step4Clip::OnFirstEvent(const std::string& name) {
    // Only "sound" is answered in the opening pull; "sound2" belongs to the closing one.
    if (name != "sound") return;
    if (_click01) _click01->Play();
    Companion::Vibrate(kVibration);
}

void Step4Clip::OnSecondEvent(const std::string& name) {
    if (name == "sound") {
        if (_click01) _click01->Play();
        Companion::Vibrate(kVibration);
        // The stretch sound waits in a task of its own, so the event handler returns at once and
        // "sound2" can be answered during the delay.
        engine::StartTask(this, StretchLater());
    } else if (name == "sound2") {
        if (_keysound2) _keysound2->Play();
        Companion::Vibrate(kVibration);
    }
}

engine::Task Step4Clip::StretchLater() {
    co_await FrameWaitHelpers::Wait(this, kStretchDelay);
    if (_stretchSound) _stretchSound->Play();
}

void Step4Clip::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    // One play uses just two of the four clip animations and two of the three loops, but the order
    // of the pulls is free, so the names for both orders are declared.
    plays
        .Animations(
            {"hanging_clip", "hanging_clip2", "hanging_clip3", "hanging_clip4", "idle6", "idle7", "idle8"})
        .Events({"sound", "sound2"});
}
