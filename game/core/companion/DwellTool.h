#pragma once
// DwellTool: a drag tool that must be held on its target for _dwellTime seconds of game time
// (2.0 by default). Picking it up plays _soundLaser; dropping it stops that sound and loops
// _awayAnimation. Each frame while the primary pointer is held:
//   on the target (the first of _interactRects): the dwell runs (DwellTimer); once it has lasted
//     the limit the success runs and nothing else that frame; otherwise, the first such frame
//     switches the effect on: _fxHeadLaser shown, _onAnimation looped;
//   off the target: the first such frame switches it off (_fxHeadLaser hidden, _awayAnimation
//     looped) and every such frame ends the dwell.
// Frames without the pointer held change nothing, so a dwell keeps counting through them.
// The success runs once: _soundLaser stopped, the tool's object hidden (it loses its press and
// gets no drop), _soundExplosion, vibration 50 ms, _doneAnimation once, then _afterAnimation
// looped and CompleteStep raised.
//
// Members: Laser (Clock).

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/companion/DwellTimer.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class DwellTool : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(DwellTool, "DwellTool")
public:
    static constexpr float kDwellTime = 2.0f;
    static constexpr int kVibration = 50;

    engine::EventList<> CompleteStep;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;

    bool IsLaserOn() const { return _isLaserOn; }
    bool IsDone() const { return _isPlayAnimation; }

protected:
    virtual void OnPickItem();
    virtual void OnDropItem();
    virtual void OnPlayAnimation();
    void SetEffect(bool on);

    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::SkeletonView> _character;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
    engine::Ref<engine::Node> _fxHeadLaser;
    engine::Ref<MorviSound> _soundLaser;
    engine::Ref<MorviSound> _soundExplosion;
    engine::AnimationName _onAnimation{"laser2"};
    engine::AnimationName _awayAnimation{"idle"};
    engine::AnimationName _doneAnimation{"laser"};
    engine::AnimationName _afterAnimation{"idle2"};
    float _dwellTime = kDwellTime;
    DwellTimer _dwell{kDwellTime};
    bool _isPlayAnimation = false;
    bool _isLaserOn = false;
    bool _isIdlePlaying = false;
};
