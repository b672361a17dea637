#pragma once
// SequencedHits: a drag tool that must touch its targets one after the other (the pliers pulling
// tentacles). On every drag movement only the current target, _listInteractableRect[count], is
// tested against _rectTransformInterac (strict overlap, both active); other targets never act.
//
//   hit        the drag item is made not draggable; the tool is hidden (it loses its press, so no
//              drop follows) and put back at _initPosition; _soundDrag; the pull (below); the
//              target's hint circle hidden; OnInteract.
//   pull       ignored while one runs; else the character plays PullAnimation(index), by default
//              _animationPrefix + (index + 1) once ("plier1".."plier6"); its events go to
//              OnPullEvent: by default "sound" plays _soundEndDrag and vibrates 100 ms.
//   pulled     the item is draggable again; MovePliers; count + 1; the character loops
//              _idlePrefix + (count + 1) ("idle2".."idle7"); then the next hint circle shows, or,
//              after the last target, OnDoneStep is raised.
//   MovePliers the pull flag is cleared, the tool is shown and slides from where it is to
//              _movePosition in _moveDuration (1 s unless a member sets it; OutSine); at the end
//              the current target's hint circle shows while targets remain.
// The targets' count N is the length of the target list. _initPosition is written into the drag
// item's return position when the component wakes.
//
// Members: MorviTransform.Black.Pliers (and the Worker and Thanos tools).

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

class SequencedHits : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(SequencedHits, "SequencedHits")
public:
    static constexpr float kMoveDuration = 1.0f;
    static constexpr int kVibration = 100;

    engine::EventList<> OnInteract;
    engine::EventList<> OnDoneStep;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void MovePliers();

    const engine::SkeletonView* PlaysOn() const override { return _characterBlack.Get(); }
    // The pulls prefix + 1..N, the idles idle prefix + 2..N+1 and the pulls' "sound".
    void DeclarePlays(SkeletonPlays& plays) const override;

    int Count() const { return _countTentacles; }
    int TargetCount() const { return static_cast<int>(_listInteractableRect.size()); }
    bool IsPulling() const { return _isPlayAnimation; }

protected:
    virtual void OnDragging(engine::Vector2 position);
    virtual void OnHit(int index);
    virtual std::string PullAnimation(int index) const {
        return _animationPrefix + std::to_string(index + 1);
    }
    virtual void OnPullEvent(const std::string& name);
    void PlayPull(int index);
    virtual void OnPullComplete();
    void ShowHint(int index, bool show);

    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<engine::RectTransform> _rectTransformInterac;
    std::vector<engine::Ref<engine::RectTransform>> _listInteractableRect;
    std::vector<engine::Ref<engine::Image>> _listCircleTutorial;
    engine::Ref<MorviSound> _soundDrag;
    engine::Ref<MorviSound> _soundEndDrag;
    engine::Ref<engine::RectTransform> _movePosition;
    engine::Ref<engine::RectTransform> _initPosition;
    std::string _animationPrefix = "plier";
    std::string _idlePrefix = "idle";
    float _moveDuration = kMoveDuration;
    int _countTentacles = 0;
    bool _isPlayAnimation = false;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
    engine::Ref<engine::RectTransform> _rectTransformObj;
    engine::TweenHandle _moveTween;
};
