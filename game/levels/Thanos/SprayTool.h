#pragma once
// SprayTool: the Thanos level's eye spray (step 2), beside the spray's drag item. The nozzle
// (_sprayCheck) must be held over the eye (_interac) until the swollen mark on it (_eyeDeep) has
// shrunk below 0.3; success is tested when the spray is dropped.
//
//   pick-up     "idle2" looped.
//   held, off   the shrink tween is killed (the mark keeps its scale), the spraying ends
//               (_timeCheck -1), _tutorial shows; "idle2" loops, set when the spray leaves the eye
//               (not on every such frame, so the loop runs).
//   held, on    when not spraying: _timeCheck = game time, _eyeDeep scales to 0 over 2 s from its
//               current scale (a resumed spraying again takes 2 s), "cold" looped, _tutorial hidden.
//   drop        shrink tween killed, spraying ended, "idle" looped; with the mark below 0.3: done
//               (not draggable, no more per-frame test), _canvasGroup fades out in 0.5 s, _interac
//               hidden, the mark to 0 in 0.1 s, "cold2" once, then "idle3" looped and
//               OnDoneStepSpray. At 0.3 or more the player sprays again.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"

class SprayTool : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(SprayTool, "SprayTool")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterThanos.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"idle2", "cold", "idle", "cold2", "idle3"});
    }
    static constexpr float kShrinkDuration = 2.0f;
    static constexpr float kDoneScale = 0.3f;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kFinalShrinkDuration = 0.1f;

    engine::Event<> OnDoneStepSpray;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPickTool();
    void OnDropTool();
    void OnCheckSpray() {}

    bool IsDone() const { return _isDone; }
    bool IsSpraying() const { return _timeCheck >= 0; }
    double TimeCheck() const { return _timeCheck; }

private:
    void SetIdle2();

    engine::Ref<engine::SkeletonView> _characterThanos;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uidraggAndDrop;
    engine::Ref<engine::RectTransform> _eyeDeep;
    engine::Ref<engine::RectTransform> _sprayCheck;
    engine::Ref<engine::RectTransform> _interac;
    engine::Ref<engine::RectTransform> _tutorial;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _tweenScale;
    double _timeCheck = -1;
    bool _isDone = false;
    bool _isIdle2Playing = false;
    bool _listening = false;
};
