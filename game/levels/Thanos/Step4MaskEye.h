#pragma once
// Step4MaskEye: the Thanos level's fourth step (the cooling eye masks), an offer in the middle.
//
//   OnInteracMaskRight  the first mask reached the right eye (bound in the template): "mask" once,
//                       its "sound" / "sound1" events play _soundMask with 100 ms of vibration; then
//                       _tray moves to local x 1000 in 1 s (InBack), "idle4" loops, _tray hides and
//                       the offer shows.
//   OnClickAds          accepted: IsClickAds = true; _trayAds (the second mask) shows.
//   OnInteracMaskLeft   the second mask reached the left eye: "mask2" once with the same events;
//                       _trayAds moves out the same way; "idle5" loops, the step completes and its
//                       group hides.
//   OnCloseAds          refused (or skipped, an offer of this level having been accepted):
//                       IsClickAds = false; the step completes at once, "idle4" looping on.
// Each of the four acts once per play.
//
// IsClickAds is class-wide and outlives the level; every play writes it in this step, before the
// comb and the companion read it.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

class Step4MaskEye : public MorviStepCustom {
    ENGINE_COMPONENT(Step4MaskEye, "Step4MaskEye")
public:
    static constexpr float kTrayOutX = 1000;
    static constexpr float kTrayOutDuration = 1.0f;
    static constexpr int kVibration = 100;

    static bool IsClickAds;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnInteracMaskRight();
    void OnInteracMaskLeft();
    void OnClickAds();
    void OnCloseAds();

private:
    void PlayMask(const char* animation, engine::Ref<engine::RectTransform> tray,
                  void (Step4MaskEye::*then)());
    void OnMaskRightDone();
    void OnMaskLeftDone();

    engine::Ref<engine::SkeletonView> _characterThanos;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _trayAds;
    engine::Ref<MorviSound> _soundMask;
    bool _listening = false;
    bool _isMaskRight = false;
    bool _isOffering = false;
    bool _isMaskLeft = false;
    bool _answered = false;
};
