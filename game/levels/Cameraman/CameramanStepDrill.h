#pragma once
// CameramanStepDrill: the drill breaks the toilet's water tank into parts. Each part gets 6 to 9
// hit points (the engine's seeded random, drawn once in Init); every drag event takes one from
// each intact part under the drill's tip, and a part at 0 falls 1000 units out of view under the
// dropped-part container. While the tip is over the broken tank the drilling sound replays each
// clip length (count-up, with a vibration of the clip's length, a punch of the drill and sparks).
// The progress bar reads the share of fallen parts; the last one throws the lid down and finishes.
//
// A template without parts is a fault (the validator reports it); played anyway, the step logs it
// and finishes at once instead of waiting for parts that cannot fall.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class CameramanStepDrill : public GrellTransformStepController {
    ENGINE_COMPONENT(CameramanStepDrill, "CameramanStepDrill")
public:
    class WaterTankPartInfo {
    public:
        explicit WaterTankPartInfo(engine::RectTransform* rectTransform);
        void TakeDamage(engine::RectTransform* droppedPartContainer);

        engine::Ref<engine::RectTransform> RectTransform;
        bool IsDropped = false;
        int Hp = 0;
    };

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;

    void OnPickupDrill();
    void OnDraggingDrill(engine::Vector2 position);
    void OnDropDrill();

    const std::vector<WaterTankPartInfo>& Parts() const { return _waterTankPartsInfo; }
    bool HasParts() const { return !_waterTankPartRects.empty(); }

private:
    void PlayTutorial();
    void StopTutorial();
    void CheckWaterTankParts();
    void OnDrillHitPart(WaterTankPartInfo& part);
    void OnDrillComplete();

    engine::Ref<UIDragAndDrop> _drill;
    engine::Ref<engine::RectTransform> _drillHitPoint;
    engine::Ref<engine::UIParticleSystem> _drillFx;
    engine::Ref<engine::Node> _toilet;
    engine::Ref<engine::Node> _intactWaterTank;
    engine::Ref<engine::RectTransform> _brokenWaterTank;
    std::vector<engine::Ref<engine::RectTransform>> _waterTankPartRects;
    engine::Ref<engine::RectTransform> _droppedPartContainer;
    engine::Ref<engine::RectTransform> _lid;
    engine::Ref<engine::Node> _oldFlushButton;
    engine::Ref<engine::RectTransform> _tutorialHand;
    std::vector<WaterTankPartInfo> _waterTankPartsInfo;
    engine::Vector2 _tutorialStartedPosition{0, 0};
    engine::Vector2 _tutorialEndPosition{0, 0};
    float _drillSoundLength = 0;
    float _drillSoundPlayTimer = 0;
    bool _completed = false;
    LoopingHand _hand;
};
