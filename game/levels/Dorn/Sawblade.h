#pragma once
// MorviTransform::Dorn::Sawblade: the Dorn level's fourth tool, held on the rusty plate for 1.0 s
// of game time (a dwell tool). Picked up, _sawBladeSound plays and the blade spins (one turn every
// _durationRotation s, endlessly); dropped, the saw sounds stop, the spin stops and "idle" loops.
// Each frame while the primary pointer is held: the first frame on the plate starts the dwell,
// loops "saw_blade2" and the keyed "InteracSaw" sound; at 1.0 s the cut is done. The first frame
// off it with a dwell running ends the dwell, loops "idle" and stops "InteracSaw".
// Cut done (once): the saw sounds stop, _sawEnd and 100 ms of vibration; the hit rectangle, the
// plate and the saw itself hide (the saw loses its press), "saw_blade3" plays once and its end
// raises OnCompleteStep. A drop that still arrives after the cut changes nothing, so nothing sets
// "idle" over "saw_blade3".

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/companion/DwellTimer.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Dorn {

class Sawblade : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Sawblade, "MorviTransform.Dorn.Sawblade")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterDorn.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"idle", "saw_blade2", "saw_blade3"});
    }
    static constexpr float kDwellTime = 1.0f;
    static constexpr float kDurationRotation = 0.5f;
    static constexpr int kVibration = 100;

    engine::EventList<> OnCompleteStep;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IsCut() const { return _isCut; }
    bool IsSpinning() const { return _rotationTween.IsActive(); }

    void OnPickItem();
    void OnDropItem();

private:
    void OnCut();
    void StopSpin();

    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Ref<engine::RectTransform> _sawblade;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
    float _durationRotation = kDurationRotation;
    engine::Ref<MorviSound> _sawBladeSound;
    engine::Ref<MorviSound> _sawEnd;
    engine::Ref<MorviTransform::SoundController> _interacSawSound;
    DwellTimer _dwell{kDwellTime};
    engine::TweenHandle _rotationTween;
    bool _isCut = false;
};

}  // namespace MorviTransform::Dorn
