#pragma once
// MorviTransform::Green::ClipperStep::ClipperStepController: the fourth Green step, a wipe step
// with falling hair. The character moves 100 units left, grows its hair ("hair"), and 0.667 s
// later the hair cards show, the character waits in "idle6" and the clipper slides in (taps are
// blocked until 0.5 s after it arrives). Pressed, the shaver sound plays and every hair card
// erases under the finger. On every drag frame, before the threshold test, a hair piece falls when
// the mean progress is strictly greater than _percentageToDropHair x _hairDropCount: the first
// piece left moves 1500 units down in 0.5 s and the count grows, so at most one piece falls per
// frame, after 10 %, 20 %, 30 % ... At a mean of 0.95 (>=) the cards hide and the step completes:
// the character moves back, the clipper leaves (Left 1000, 0.5 s) and hides once it has left.
// Pieces still in the list then stay where they are.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/levels/Green/Clipper.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Green::ClipperStep {

class ClipperStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(ClipperStepController, "MorviTransform.Green.ClipperStep.ClipperStepController")
public:
    static constexpr float kAsideX = -100;
    static constexpr float kAsideTime = 0.4f;
    static constexpr float kHairTime = 0.667f;
    static constexpr float kHairFall = 1500;
    static constexpr float kHairFallTime = 0.5f;
    static constexpr float kBlockerAfterReady = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;

    // One drag frame's falling hair for the given mean progress: drops the first piece left when
    // the mean is strictly greater than _percentageToDropHair x _hairDropCount (one per call).
    void DropHair(float mean);
    int HairDropCount() const { return _hairDropCount; }
    std::size_t HairLeft() const { return _rtfHairList.size(); }

private:
    engine::Task PlayRoutine();
    engine::Task ReadyRoutine();
    void SubcribeClipperEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();

    engine::Ref<MorviSound> _shaverSound;
    engine::Ref<Clipper> _clipper;
    ScratchCards::List _scratchHairList;
    float _doneValue = 0.95f;
    engine::Ref<engine::Node> _goPreventClick;
    std::vector<engine::Ref<engine::RectTransform>> _rtfHairList;
    float _percentageToDropHair = 0.1f;
    int _hairDropCount = 1;
};

}  // namespace MorviTransform::Green::ClipperStep
