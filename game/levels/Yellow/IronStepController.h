#pragma once
// MorviTransform::Yellow::IronStep::IronStepController: the iron step, a wipe step on one
// restoring surface. The wound's card starts scratched away (the smooth skin it draws is not
// there) and the iron draws it back in: its progress falls as the iron moves over it. While the
// iron's hit rectangle is on the wound the character loops "close_eye", smoke rises ("smoke")
// and the ironing sound plays; off the wound, or released, the character plays "idle4" and the
// smoke stops ("empty"). When the progress has fallen to 1 - _doneValue (0.05) or below, even with
// the iron still held, the card is cleared at once (the skin shows whole), the iron leaves (and is
// hidden once it has left: the finish screen shows the whole level), the
// character opens its eyes ("open_eye", then "idle5") and the step completes.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Yellow/Iron.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow::IronStep {

class IronStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(IronStepController, "MorviTransform.Yellow.IronStep.IronStepController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    bool IsIroning() const { return isIroning; }

private:
    void SubcribeIronEvent();
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnProgress(float progress);
    void StopIroning();
    void PerformDoneIron();
    void SetSmoke(const char* animation, bool loop);
    void LeaveProgress();

    engine::Ref<engine::TweenAnimation> _woundTweenTutorial;
    engine::Ref<MorviSound> _morviSound;
    engine::Ref<Iron> _iron;
    engine::Ref<engine::SkeletonView> _smoke;
    engine::Ref<engine::ScratchManager> _woundScratch;
    engine::Ref<engine::RectTransform> _rectDetect;
    engine::Ref<engine::RectTransform> _rectWound;
    engine::Ref<engine::Node> _goEyeBrownOverride;
    float _doneValue = 0.95f;

    bool isIroning = false;
    engine::EventToken _progressHandler = 0;
};

}  // namespace MorviTransform::Yellow::IronStep
