#pragma once
// Tweezers: a SalesMan tweezers pulling one bullet (the jaw-wobble dwell shape, 2.0 s). On each
// physics step the tip (_pliersTransform) is tested against the bullet (_bulletTransform): held
// there for 2.0 s in one stretch the jaws stop, the hold ends, OnDoneCheckHold runs, the trying
// sound stops and the tweezers' object hides. Moved off the bullet earlier, the jaws stop and the
// next touch needs a fresh 2.0 s. Disabling the tweezers stops the trying sound and the hold.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/companion/JawWobble.h"
#include "game/shell/audio/MorviSound.h"

class Tweezers : public engine::Component {
    ENGINE_COMPONENT(Tweezers, "Tweezers")
public:
    static constexpr double kHoldLimit = 2.0;

    std::function<void()> OnDoneCheckHold;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    bool IsPlayAnimBullet() const { return _isPlayAnimBullet; }
    bool IsCheckingHold() const { return _isCheckingHold; }
    bool IsWobbling() const { return _wobble.IsWobbling(); }

private:
    engine::Ref<engine::RectTransform> _bulletTransform;
    engine::Ref<engine::RectTransform> _pliersTransform;
    engine::Ref<engine::RectTransform> _tweezersAfter;
    engine::Ref<engine::RectTransform> _tweezersBefore;
    engine::Ref<MorviSound> _tryingSound;
    bool _isCheckingHold = false;
    float _holdStartTime = 0;
    engine::TweenHandle _tweenPliersFront;  // the jaws' tweens are run by the wobble
    engine::TweenHandle _tweenPliersBack;
    bool _isPlayAnimBullet = false;
    JawWobble _wobble{kHoldLimit};
};
