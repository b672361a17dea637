#pragma once
// MorviTransform::Blue::Step2HairDryer: the Blue level's second step (the wipe shape with an idle
// switch): the hair dryer melts the cracked ice.
//   start     the dryer's return position comes from _initPosition; the step listens to the
//             dryer's rubbing progress and completion.
//   Play      (right after the base zoom-in) _groupStep2 shows; the container scales to 0.9 and the
//             character moves to _movePosition's anchored position, 0.4 s each, linear.
//   progress  the first time the mean progress is above 0.6: "idle1" loops, each of its "sound"
//             events plays "WaterDrop" on _dropWaterSound.
//   complete  the character slides back to anchored x 0 in 0.3 s; 0.3 s later "water_end" once,
//             then "idle1" loops (the same drops) and the step completes.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/DragWithScratchableCustom.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Blue {

class Step2HairDryer : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step2HairDryer, "MorviTransform.Blue.Step2HairDryer")
public:
    static constexpr float kPlayScale = 0.9f;
    static constexpr float kIdleSwitch = 0.6f;
    static constexpr float kBackDuration = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"idle1", "water_end"}).Events({"sound"});
    }
    void Start() override;
    void Play() override;

    void OnProccessing(float progress);
    void OnScratchComplete();

private:
    engine::Task CompleteRoutine();
    void LoopIdleWithDrops();

    engine::Ref<engine::SkeletonView> _characterBlue;
    engine::Ref<engine::Node> _groupStep2;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::RectTransform> _initPosition;
    engine::Ref<engine::RectTransform> _movePosition;
    engine::Ref<MorviTransform::SoundController> _dropWaterSound;
    engine::Ref<DragWithScratchableCustom> _dragWithScratchableCustom;
    bool _isPlayAnimation = false;
    bool _isComplete = false;
};

}  // namespace MorviTransform::Blue
