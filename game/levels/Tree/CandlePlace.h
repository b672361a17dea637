#pragma once
// MorviTransform::TreeLevel::CandlePlace: a place on the ground that takes one candle. Attach
// takes a candle once (sound "PutDownCandle", the marker hides, the candle glides onto the place)
// and raises CandleAttached; a filled place refuses every further candle.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/levels/Tree/Candle.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::TreeLevel {

class CandlePlace : public engine::Component {
    ENGINE_COMPONENT(CandlePlace, "MorviTransform.TreeLevel.CandlePlace")
public:
    engine::Event<> CandleAttached;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool Attach(Candle* candle);

    bool IsAttached() const { return _isAttached; }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    const std::vector<engine::Ref<Candle>>& Candles() const { return _candles; }

private:
    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::Node> _tutorialCircle;
    std::vector<engine::Ref<Candle>> _candles;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isAttached = false;
};

}  // namespace MorviTransform::TreeLevel
