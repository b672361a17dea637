#pragma once
// MorviTransform::Orange::HammerStep::Hammer: the hammer that knocks six bones into place, a
// plain component over a DragDropController. Only the current bone's hit point is shown, so only
// it can be struck. Every physics step, unless a strike is running, the striking face (the left
// one for bones 1 to 3, the right one after) is tested against the hit points; the test does not
// ask whether the hammer is held, so the layout keeps the rest places and the slide path off
// every hit point. A strike swings the hammer, plays "bone_n" (then "idle{n+3}" looped) with
// "Hammer" and a vibration, and returns it to its rest place; after the third bone the rest
// place moves to the left point and the picture turns to face the other side. After the sixth
// AllBonesFixed is raised and the hammer slides out for good.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/eyes/MonsterEyesController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange::HammerStep {

class Hammer : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Orange.HammerStep.Hammer")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr int kBoneCount = 6;
    static constexpr int kTurnAfter = 3;
    static constexpr float kMoveInOffset = 300;
    static constexpr float kMoveInDuration = 0.5f;
    static constexpr float kMoveOutOffset = 500;
    static constexpr float kMoveOutDuration = 1.0f;
    static constexpr float kSwingAngle = 30;
    static constexpr float kSwingDuration = 0.2f;
    static constexpr float kSwingBackDuration = 0.1f;
    static constexpr float kStrikeWait = 0.3f;
    static constexpr float kTurnDuration = 0.5f;
    static constexpr float kReturnDuration = 0.5f;

    engine::Event<> AllBonesFixed;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Activate();

    int BoneFixed() const { return _boneFixed; }
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

private:
    void OnPickedUp();
    void OnDropped();
    engine::Task FixBone();
    void ShowHitPoint(int index, bool show);

    engine::Ref<engine::RectTransform> _hammer;
    engine::Ref<engine::RectTransform> _hammerHeadLeft;
    engine::Ref<engine::RectTransform> _hammerHeadRight;
    engine::Ref<engine::Image> _hammerImage;
    engine::Ref<DragDropController> _dragController;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<MonsterEyesController> _eyes;
    std::vector<engine::Ref<engine::RectTransform>> _hitPoints;
    engine::Ref<SoundController> _soundController;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::RectTransform> _rightPoint;
    engine::Ref<engine::RectTransform> _leftPoint;
    bool _isPlayingAnimation = false;
    engine::Vector3 _defaultPosition{0, 0, 0};
    int _boneFixed = 0;
};

}  // namespace MorviTransform::Orange::HammerStep
