#pragma once
// MorviTransform::Navi::LemonStep::LemonStepController: the lemon step, the level's own. There is
// no tool: a bird crosses the screen with a lemon (BirdController), the first tap hides the hint
// arrow, a tap on the bird drops the lemon, and a lemon that falls into the character's mouth
// (_rectMouth) is eaten: vibrate 100 ms, the eat sound, "eat2" once and "idle5" looped; when
// "eat2" completes the step completes. While it waits the character plays "eat1".

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Navi/BirdController.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Navi::LemonStep {

class LemonStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(LemonStepController, "MorviTransform.Navi.LemonStep.LemonStepController")
public:
    static constexpr int kEatVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    BirdController* Birds() const { return _birdController.Get(); }

private:
    bool CheckMouth();
    void OnAnimationComplete(engine::TrackEntry entry);
    void RemoveHandler();

    engine::Ref<MorviSound> _eatSound;
    engine::Ref<BirdController> _birdController;
    engine::Ref<engine::RectTransform> _rectMouth;
    engine::Ref<engine::Node> _goArrow;
    engine::EventToken _completeHandler = 0;
};

}  // namespace MorviTransform::Navi::LemonStep
