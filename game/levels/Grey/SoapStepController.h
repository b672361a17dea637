#pragma once
// MorviTransform::Grey::SoapStep::SoapStepController: the blob step that places soap (the frame's
// BlobStep, placing form). While the pad is held the detection routine places, each frame, the
// first blob of _soapList whose picture the pad overlaps (scale 1 in 0.2 s) and the step moves the
// progress bar; the last blob hides the bar and completes the step. The pad on the body (_rectSoapArea) loops
// "step_6_1" with the soap sound; off it, "step_6_2" then "step_8_3". On completion the mud layer hides and
// the pad leaves (Left 1500).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/dragface/BlobStep.h"
#include "game/levels/Grey/ScouringPad.h"
#include "game/levels/Grey/Soap.h"
#include "game/shell/audio/MorviSound.h"

class UIScreenProgress;

namespace MorviTransform::Grey::SoapStep {

class SoapStepController : public BlobStep {
    ENGINE_COMPONENT(SoapStepController, "MorviTransform.Grey.SoapStep.SoapStepController")
public:
    static constexpr float kPadLeave = 1500;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDisable() override;

    std::size_t SoapLeft() const { return _soapList.size(); }

protected:
    void OnBlobPlaced(std::size_t left) override;
    void OnAllPlaced() override;

private:
    void SubcribePadEvent();
    void StartDetect();
    void OnDrag();
    void OnEnd();
    engine::Task StopSoundLater();

    engine::Ref<ScouringPad> _scouringPad;
    BlobList _soapList;  // of Soap
    engine::Ref<engine::RectTransform> _rectSoapArea;
    engine::Ref<engine::Node> _mudHolder;
    engine::Ref<MorviSound> _soundSoap;
    bool _isPadTouchBody = false;
    int _maxSoap = 0;
    engine::Ref<UIScreenProgress> _uiScreenProgress;
};

}  // namespace MorviTransform::Grey::SoapStep
