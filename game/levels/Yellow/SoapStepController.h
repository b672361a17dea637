#pragma once
// MorviTransform::Yellow::SoapStep::SoapStepController: the soap step, a blob step that places
// soap with a spray. The progress bar shows, the bottle slides in and rings mark the places; the
// bottle is kept inside its box (LimitMovementArea) while in use and stays where it is released.
// On a drag frame with no spray running, the first place in list order whose blob lies under the
// spray (_rectSpray) is filled: the blob grows to 1 in 0.2 s, its ring hides, the bar moves, the
// spray sound plays, the character blinks ("close_eye3", then "idle_pen") and the nozzle dips
// (0.4 s). No other place is filled until the dip ends; the step completes when the dip of the
// last place ends. On completion the bar hides, the bottle leaves and, once it has left, it hides and the
// placed blobs' pictures fade out over 0.5 s (the soap soaks in).

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/drag/LimitMovementArea.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Yellow/SoapBottle.h"
#include "game/levels/Yellow/SoapBubble.h"
#include "game/shell/audio/MorviSound.h"

class UIScreenProgress;

namespace MorviTransform::Yellow::SoapStep {

class SoapStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(SoapStepController, "MorviTransform.Yellow.SoapStep.SoapStepController")
public:
    static constexpr float kBubbleGrowTime = 0.2f;
    static constexpr float kBlurTime = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

    int CurrentSoap() const { return _currentSoap; }
    bool CanSpawnSoap() const { return _canSpawnSoap; }
    const std::vector<engine::Ref<SoapBubble>>& SoapDoneList() const { return _soapDoneList; }

private:
    void SubcribeSoapBottleEvent();
    void CheckToSpawnSoap();
    void PerformSpraySoap(SoapBubble* bubble);
    void SetActiveCircleTutorial(bool shown);
    void SetLimit(bool on);
    void BlurAllSoap();

    engine::Ref<MorviSound> _morviSound;
    engine::Ref<SoapBottle> _soapBottle;
    engine::Ref<engine::RectTransform> _rectSpray;
    std::vector<engine::Ref<SoapBubble>> _soapBubbleList;
    std::vector<engine::Ref<SoapBubble>> _soapDoneList;

    int _maxSoap = 0;
    int _currentSoap = 0;
    bool _canSpawnSoap = true;
    engine::Ref<UIScreenProgress> _progressScreen;
};

}  // namespace MorviTransform::Yellow::SoapStep
