#pragma once
// Step5Bandage: the SalesMan level's bandage step with the in-level offer. Play shows its group.
// When the object starts it hears the offer's OnAdsClick and OnCloseClick.
//   OnDoneBandage1   (first bandage on; template) 1.0 s, then the offer shows; once per play
//   accepted         IsClickAds = true, the second bandage shows; it ends the step through
//                    OnDelayWin(time), bound in the template
//   refused/skipped  IsClickAds = false, DelayWin(0.5)
//   DelayWin(time)   time s, the step completes, both bandage targets hide (once per play)
// IsClickAds is the level's class-wide answer of the offer; the companion reads it after the step.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/core/drag/UIDragAndDropItem.h"

class Step5Bandage : public MorviStepCustom {
    ENGINE_COMPONENT(Step5Bandage, "Step5Bandage")
public:
    static constexpr float kOfferDelay = 1.0f;
    static constexpr float kRefuseDelay = 0.5f;

    static bool IsClickAds;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Start() override;

    void OnDoneBandage1();
    void OnClickAds();
    void OnCLickCloseAds();
    void OnDelayWin(float time);
    void DelayWin(float time);

private:
    engine::Task OfferLater();
    engine::Task DelayWinRoutine(float time);

    engine::Ref<engine::Node> _characterSalesMan;  // not read here
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _bandage1;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _bandage2;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<engine::Node> _bandageInterac1;
    engine::Ref<engine::Node> _bandageInterac2;
    bool _isOfferAsked = false;
    bool _isWinning = false;
};
