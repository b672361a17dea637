#pragma once
// Step3Medichine: the SalesMan level's third step (two bullets pulled with two tweezers, then the
// povidone poured on the cotton). Play shows its group. When the object starts it hears both
// tweezers' OnDoneCheckHold and sets the bottle's scale to 0.
//   first bullet out   "bullet" once, then "idle4" loops; the second tweezers show, OnShowTweezers2
//   second bullet out  "bullet2" once, then "idle5" loops; the bottle and the cotton tweezers
//                      show, OnShowTweezers3
//   (both: "sound" plays _bulletOut, "sound2" _dropBullet, each with 50 ms of vibration)
//   bottle picked      scale x1.07 over 0.1 s, turn to -180 degrees over 0.2 s
//   bottle dropped     scale 1.3 over 0.1 s, turn back to 0 over 0.1 s
//   poured             the pouring shows for 0.6 s, the cotton fades in over 0.2 s, then the cotton
//                      tweezers may be dragged; the cotton's rub completes the step in the template
// The pour runs once.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/levels/SalesMan/Tweezers.h"
#include "game/shell/audio/MorviSound.h"

class Step3Medichine : public MorviStepCustom {
    ENGINE_COMPONENT(Step3Medichine, "Step3Medichine")
public:
    static constexpr int kVibration = 50;
    static constexpr float kPickScale = 1.07f;
    static constexpr float kPickScaleDuration = 0.1f;
    static constexpr float kPickAngle = -180;
    static constexpr float kPickTurnDuration = 0.2f;
    static constexpr float kDropScale = 1.3f;
    static constexpr float kDropDuration = 0.1f;
    static constexpr float kPourDuration = 0.6f;
    static constexpr float kCottonFade = 0.2f;

    engine::EventList<> OnShowTweezers2;
    engine::EventList<> OnShowTweezers3;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;

    void OnDoneCheckHold();
    void OnPickPovidine();
    void OnDropPovidine();
    void OnInteracPovidine();

private:
    void OnSoundEvent(const std::string& name);
    engine::Task PourRoutine();

    engine::Ref<engine::SkeletonView> _characterSalesMan;
    engine::Ref<engine::Node> _povidineAnimation;
    engine::Ref<Tweezers> _tweezers1;
    engine::Ref<Tweezers> _tweezers2;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _tweezers3;
    engine::Ref<engine::RectTransform> _povidine;
    engine::Ref<engine::Image> _cottonPovidine;
    engine::Ref<MorviSound> _bulletOut;
    engine::Ref<MorviSound> _dropBullet;
    bool _isPlayBulletBottom = false;
    bool _isPoured = false;
    engine::TweenHandle _tweenRotation;
    engine::TweenHandle _tweenScale;
};
