#pragma once
// MorviTransform::Mix1::Step2Controller: the hammer step, three hits on one target. Each hit plays
// its animation ("hammer", "hammer2", then "hammer3" for any later one) with "Hammer" and a 100 ms
// vibration at each of its "sound" events. When it completes the count grows and the character
// loops "idle3", "idle4" or "idle5" (by the count before the hit); at three hits the step ends and
// the hammer stays hidden, else the hammer slides in again.

#include "engine/base/Ref.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Mix1/Hammer.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Step2Controller : public StepController {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.Mix1.Step2Controller")
public:
    static constexpr int kHitCount = 3;

    void Fields(engine::FieldVisitor& v) override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    int HammerHitCount() const { return _hammerHitCount; }

private:
    void OnTargetReached();
    void OnHitComplete(int countBefore);

    engine::Ref<SoundController> _soundController;
    engine::Ref<Hammer> _hammer;
    int _hammerHitCount = 0;
};

}  // namespace MorviTransform::Mix1
