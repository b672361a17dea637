/*
 * Counts snap events from a list of cubes and completes the step after a short delay once the
 * count reaches its target. The cubes are subscribed to in Start but shown only after the look
 * animation, so no snap can be missed. The offer's answer is read when the step is started and
 * picks the animation pair.
 */
#include "game/levels/Blue/Step5Ice.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(Step5Ice)

void Step5Ice::Fields(engine::FieldVisitor& v) {
    MorviStep::Fields(v);
    v.Field("_characterBlue", _characterBlue);
    v.Field("_iceInteractable", _iceInteractable);
    v.Field("_listPosInteractable", _listPosInteractable);
    v.Field("_groundStep5", _groundStep5);
    v.Field("_countIce", _countIce, 0);
    v.Field("_isWatchAds", _isWatchAds, false);
    v.Method("OnStartStep5", &Step5Ice::OnStartStep5);
    v.Method("SetIsWatchAds", &Step5Ice::SetIsWatchAds);
}

void Step5Ice::Start() {
    for (auto& ice : _iceInteractable)
        if (ice) ice->OnInteract.Add(this, [this] { return OnInteracIce(); });
}

void Step5Ice::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step5Ice::OnStartStep5() {
    // The tool is tapped once; a second call would replay the look.
    if (_isStarted) return;
    _isStarted = true;
    for (auto& point : _listPosInteractable)
        if (point) point->SetActive(true);
    // The answer is read here, so SetIsWatchAds has to run before this call to affect the look.
    Companion::PlayChain(
        _characterBlue.Get(), {_isWatchAds ? "look_ice2" : "look_ice1"}, _isWatchAds ? "idle7" : "idle6",
        [this] {
            for (auto& ice : _iceInteractable)
                if (ice) ice->GetNode().SetActive(true);
        },
        this);
}

engine::Task Step5Ice::OnInteracIce() {
    ++_countIce;
    // Tests for equality: snaps one to three return at once, the fourth goes on, and a fifth would
    // not complete the step again.
    if (_countIce != kIceCount) co_return;
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
    // Hidden after CompleteStep, so the ground is still active while completion is being handled.
    if (_groundStep5) _groundStep5->SetActive(false);
}
