#pragma once
// MorviTransform::TreeLevel::Step2Controller: the player drags five candles from the tray onto
// the five places. Every physics step each free place attaches the first candle of its own list
// that overlaps it, held or not; a candle already sitting on a place is never taken again, so
// every place ends with a candle of its own. At the fifth attached candle (once) the places hide,
// the tray slides out and the step completes 1 s later. The character does not zoom in this step.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Tree/Candle.h"
#include "game/levels/Tree/CandlePlace.h"

namespace MorviTransform::TreeLevel {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.TreeLevel.Step2Controller")
public:
    static constexpr int kCandleCount = 5;
    static constexpr float kTrayOffset = 500;
    static constexpr float kTrayDuration = 0.5f;
    static constexpr float kCompleteDelay = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;
    void FixedUpdate() override;

    int CandleAttachedCount() const { return _candleAttachedCount; }

private:
    void OnCandleAttached();
    bool IsAttachedSomewhere(const Candle* candle) const;
    engine::Task CompleteRoutine();

    engine::Ref<engine::RectTransform> _candleTray;
    std::vector<engine::Ref<Candle>> _candles;
    std::vector<engine::Ref<CandlePlace>> _candlePlaces;
    engine::Ref<DragTutorialHand> _tutorial;
    int _candleAttachedCount = 0;
    std::vector<engine::Ref<Candle>> _attachedCandles;  // the candles the places have taken
};

}  // namespace MorviTransform::TreeLevel
