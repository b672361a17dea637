#pragma once
// MorviTransform::TreeLevel::Step3Controller: the player lights the five candles with the lighter.
// Play slides the lighter in; at the fifth lit candle (once) the lighter leaves and the step
// completes 1 s later. Zoomed in, the character stands at scale 1 and anchored y 500; zooming out
// does nothing.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Tree/Candle.h"
#include "game/levels/Tree/Lighter.h"

namespace MorviTransform::TreeLevel {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.TreeLevel.Step3Controller")
public:
    static constexpr int kCandleCount = 5;
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr float kZoomScale = 1.0f;
    static constexpr float kZoomY = 500;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void ZoomOutCharacter() override {}
    void Play() override;

    int CandleLightUpCount() const { return _candleLightUpCount; }

private:
    void OnCandleLightUp();
    engine::Task CompleteRoutine();

    engine::Ref<Lighter> _lighter;
    std::vector<engine::Ref<Candle>> _candles;
    int _candleLightUpCount = 0;
};

}  // namespace MorviTransform::TreeLevel
