#pragma once
// PliersStepController: the pull-and-cotton step of the cotton-and-tray shape. Play shows the
// step's props and the bullet pliers (scaled up to 1 over 0.36 s, 0.36 s later). On each physics
// step while checking, the pliers' tip over the bullet runs the jaw-wobble hold (JawWobble, 3.0 s,
// trying sound key "Trying" looped); dropping the pliers stops it. At success: the pliers hide,
// "bullet" once; 0.7 s: "Bullet_out", eyes eased back, 100 ms vibration; 1.5 s: "MoveTray";
// 0.8 s: "idle4" looped and the cotton pliers and the jar show.
// The cotton pliers (PliersItem3) then report: the cotton taken (the cotton shows in the pliers
// and the blood cards take input), and the cotton on the tray: "ColliderCotton", the cotton shows
// in the tray, the tray slides back to _posStartTray in 1.5 s (InBack) with "MoveTray" 1.0 s
// after its start; on arrival the jar, the cotton pliers and the tray shrink to 0 in 0.36 s (the
// props hide after the tray's), the next group shows, the step completes and the eyes ease back.
// Waits are game time bound to the step.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/companion/JawWobble.h"
#include "game/core/companion/PliersItem3.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/eyes/MonsterEyeControllerCustom.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

class PliersStepController : public MorviTransform::StepController {
    ENGINE_COMPONENT(PliersStepController, "PliersStepController")
public:
    static constexpr float kHoldLimit = 3.0f;
    static constexpr float kScaleDelay = 0.36f;
    static constexpr float kShrink = 0.36f;
    static constexpr float kTrayBack = 1.5f;
    static constexpr float kTraySoundDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnColliderCotton();
    void OnColliserTray();

    bool IsChecking() const { return _isChecking; }
    const JawWobble& Wobble() const { return _wobble; }

private:
    void OnDropPliers();
    engine::Task ShowPliers();
    engine::Task BulletOut();
    engine::Task TraySound();
    void OnTrayBack();
    void NormalizeEyes();

    engine::Ref<engine::Node> _ironJar;
    engine::Ref<engine::Node> _groupItem;
    engine::Ref<engine::Node> _groupStep2;
    engine::Ref<engine::SkeletonView> _charSpine;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _pliersItem;
    engine::Ref<PliersItem3> _pliersItem3;
    engine::Ref<MorviTransform::Common::MonsterEyeControllerCustom> _monsterEyeController;
    engine::Ref<engine::ScratchManager> _scratchBlood;
    engine::Ref<engine::ScratchManager> _scratchBloodBottom;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::RectTransform> _frontPilier;
    engine::Ref<engine::RectTransform> _backPilier;
    engine::Ref<engine::RectTransform> _bulletTransform;
    engine::Ref<engine::RectTransform> _pliersitem;
    engine::Ref<engine::RectTransform> _cotton;
    engine::Ref<engine::RectTransform> _cottonInPlizers;
    engine::Ref<engine::RectTransform> _cottonInTray;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _posMoveTray;
    engine::Ref<engine::RectTransform> _posStartTray;
    JawWobble _wobble{kHoldLimit};
    bool _isPlayAnimBullet = false;
    bool _isChecking = false;
    bool _listeningDrop = false;
    bool _listeningCotton = false;
};
