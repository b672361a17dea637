#pragma once
// MorviTransform::TreeLevel::Lighter: the dragged lighter of step 3. Picked up, it opens its lid
// (-70 degrees in 0.3 s), shows its flame and plays "OpenLighter"; dropped or leaving, it shuts
// the lid, hides the flame and plays "CloseLighter". Every physics step, held or not, it tests its
// candles in list order against its hit box and lights the first one it touches; the test stops
// there for that physics step, even when that candle was already lit.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/levels/Tree/Candle.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::TreeLevel {

class Lighter : public DraggableTool {
    ENGINE_COMPONENT(Lighter, "MorviTransform.TreeLevel.Lighter")
public:
    static constexpr float kLidOpenAngle = -70;
    static constexpr float kLidDuration = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

private:
    void RotateLid(float angle);

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::RectTransform> _hitBox;
    engine::Ref<engine::RectTransform> _lid;
    engine::Ref<engine::Node> _fireFx;
    std::vector<engine::Ref<Candle>> _candles;
    engine::Ref<PathTutorialHand> _tutorial;
};

}  // namespace MorviTransform::TreeLevel
