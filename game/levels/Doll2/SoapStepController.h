#pragma once
// MorviTransform::Doll2::SoapStep::SoapStepController: the blob step that places soap with a
// spray. The bottle slides in; on arrival the hand, the progress bar and every place's ring show.
// On every drag frame the first empty place (list order) whose blob the bottle's spray rect
// (_rectDetect) overlaps is filled: the soap sound, its ring hidden, its blob scaled to 1 in
// 0.2 s, the bar at (_maxSoap - left) / _maxSoap x 100 and the nozzle dips; one place per frame.
// The last place hides the bar, takes the bottle's callbacks (dragging is not switched off), sends
// it out (Left 1500, 0.5 s) and completes at once; the soap sound stops 2 frames later. A release
// stops the soap sound and sends the bottle home.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Doll2/Soap.h"
#include "game/levels/Doll2/SoapBottle.h"
#include "game/shell/audio/MorviSound.h"

class UIScreenProgress;

namespace MorviTransform::Doll2::SoapStep {

class SoapStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(SoapStepController, "MorviTransform.Doll2.SoapStep.SoapStepController")
public:
    static constexpr float kBottleLeave = 1500;
    static constexpr int kSoundStopFrames = 2;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::size_t SoapLeft() const { return _soapList.size(); }
    int MaxSoap() const { return _maxSoap; }

private:
    void SubcribeSoapBottle();
    void OnDrag();
    void OnEnd();
    engine::Task CompleteRoutine();

    engine::Ref<MorviSound> _soapSound;
    engine::Ref<SoapBottle> _soapBottle;
    std::vector<engine::Ref<Soap>> _soapList;
    int _maxSoap = 0;
    engine::Ref<UIScreenProgress> _uiScreenProgress;
    bool _isBarShown = false;
};

}  // namespace MorviTransform::Doll2::SoapStep
