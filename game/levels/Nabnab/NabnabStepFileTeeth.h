#pragma once
// NabnabStepFileTeeth: the file grinds Nabnab's teeth. Each drag event with the file's pivot in
// the teeth starts the falling chips (they go on until the drop), lowers the unfiled teeth's
// alpha by half the frame time and counts the file sound up to its clip length (a one-shot with a
// 100 ms vibration; a pick-up arms it so it plays on the first drag over the teeth). The progress
// bar reads 100 x (1 - alpha); at 100 the step finishes.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/levels/Nabnab/NabnabDropTeethHelper.h"

class NabnabStepFileTeeth : public GrellTransformStepController {
    ENGINE_COMPONENT(NabnabStepFileTeeth, "NabnabStepFileTeeth")
public:
    static constexpr float kFileRate = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void Finish() override;

    void OnPickupFile();
    void OnDraggingFile(engine::Vector2 position);
    void OnDropFile();

private:
    void PlayTutorial();
    void StopTutorial();
    void StopFx();

    engine::Ref<engine::CanvasGroup> _teethNormal;
    engine::Ref<UIDragAndDrop> _file;
    engine::Ref<engine::UIParticleSystem> _fileFx;
    engine::Ref<NabnabDropTeethHelper> _dropTeethHelper;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Ref<engine::RectTransform> _tutorialStartPoint;
    engine::Ref<engine::RectTransform> _tutorialEndPoint;
    engine::Ref<engine::RectTransform> _teethNormalRectTransform;
    float _fileSoundTimer = 0;
    float _fileSoundTime = 0;
    bool _done = false;
    LoopingHand _hand;
};
