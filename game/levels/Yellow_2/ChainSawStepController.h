#pragma once
// MorviTransform::Yellow_2::ChainSawStep::ChainSawStepController: the first Yellow_2 step, a
// tool-effect scratch step whose targets complete by themselves. The saw slides in with the tray
// (the tray travels right over 500 units); every tooth shows its cut line until the saw is
// pressed. Held, the saw runs ("chainsaw2", both saw sounds, every tooth's card takes input); its
// blade at the mouth shakes the character ("Step_1", back to "Step_1_idle" when it leaves).
// Released: sounds off, "Step_1_idle", the saw glides home, the cards stop taking input; the
// at-the-mouth flag is left as it was, so a release at the mouth makes the next grab wait until
// the blade has left the mouth once. A tooth whose own card reaches 0.95 falls into the tray; the
// step completes 0.2 s after the last one.
//
// The start and the running sound are played on two sound controllers of their own (template
// data): one controller plays one clip, so on a shared one the loop would cut the start short.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Yellow_2/ChainSaw.h"
#include "game/levels/Yellow_2/Tooth.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

class ChainSawStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(ChainSawStepController, "MorviTransform.Yellow_2.ChainSawStep.ChainSawStepController")
public:
    static constexpr float kTrayOffset = 500;
    static constexpr float kCompleteDelay = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDisable() override;

    // Whether the start and the running sound would play on one sound controller.
    bool SawSoundsShareAController() const;
    bool IsChainsawTouchingTooth() const { return _isChainsawTouchingTooth; }
    std::size_t TeethLeft() const { return _toothList.size(); }

private:
    void SubcribeChainSawEvent();
    void SubcribeCompleteScratch();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void SetLineTutorials(bool shown);
    void SetTeethInput(bool on);
    engine::Task OnToothDone(engine::Ref<Tooth> tooth);
    void StopSawSounds();

    engine::Ref<MorviSound> _sawStartSound;
    engine::Ref<MorviSound> _sawLoopSound;
    engine::Ref<ChainSaw> _chainSaw;
    engine::Ref<engine::RectTransform> _rectTray;
    engine::Ref<engine::RectTransform> _tfTray;
    engine::Ref<engine::RectTransform> _rectMouth;
    std::vector<engine::Ref<Tooth>> _toothList;
    bool _isChainsawTouchingTooth = false;
};

}  // namespace MorviTransform::Yellow_2::ChainSawStep
