#pragma once
// AmandaStepChisel: the chisel knocks clumps of soil off Amanda. Each clump gets 1 to 5 hit points
// (the engine's seeded random, drawn when the step starts at level creation); every drag event
// takes one from each intact clump under the chisel's edge, with the whoosh replayed at the clip's
// pace, and a clump at 0 falls 1000 units and hides. Each fallen clump adds 5 to the progress bar,
// the last sets it to 100; the step-finished event comes 1 s after the finish (also after a skip
// or a refused offer). A template without clumps is a fault (the validator reports it); played
// anyway, the step logs it and finishes.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/ToolSoundNextPlay.h"

class AmandaStepChisel : public GrellTransformStepController {
    ENGINE_COMPONENT(AmandaStepChisel, "AmandaStepChisel")
public:
    class SoilInfo {
    public:
        explicit SoilInfo(engine::RectTransform* rectTransform);
        void TakeDamage();

        engine::Ref<engine::RectTransform> RectTransform;
        bool IsDropped = false;
        int Hp = 0;
    };

    static constexpr float kFinishDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;

    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void Finish() override;

    void OnPickupChisel();
    void OnDraggingChisel(engine::Vector2 position);
    void OnDropChisel();

    const std::vector<SoilInfo>& Soils() const { return _soilInfoList; }
    bool HasSoils() const { return !_soils.empty(); }

private:
    void PlayHandTutorialAnimation();
    void HitSoil(SoilInfo& soil);
    void CheckFinish();
    void PlaySound();

    engine::Ref<engine::RectTransform> _handTutorial;
    engine::Ref<engine::RectTransform> _tutorialBegin;
    engine::Ref<engine::RectTransform> _tutorialTarget;
    engine::Ref<UIDragAndDrop> _chisel;
    engine::Ref<engine::RectTransform> _chiselHitpoint;
    std::vector<engine::Ref<engine::RectTransform>> _soils;
    std::vector<SoilInfo> _soilInfoList;
    engine::Vector2 _tutorialBeginPos{0, 0};
    engine::Vector2 _tutorialTargetPos{0, 0};
    float _chiselSoundLength = 0;
    ToolSoundNextPlay _whoosh{AudioType::Amanda_Whoosh};
    bool _finishing = false;
    LoopingHand _hand;
};
