#pragma once
// MorviTransform::Navi::BlowtorchStep::BlowtorchStepController: the last Navi step, a tool-effect
// scratch step with the level's ending. Two groups of thorns (_thornScratchInforList, exactly two:
// the first burned at once, the second after the ad offer) burn only while the torch is held;
// a group is done when its mean progress is above _doneValue (strictly). While the flame is over
// the first group the character plays "step5" (back to "step5_1", "idle7" when it leaves).
// After the first group the torch leaves to the right and the offer shows: accepted, the torch
// slides in again for the second group; refused, the maze opens at once and the second group
// stays until the end. After the last burn the torch leaves to the left and 1 s later the maze
// opens. Once it is solved: the character comes back (0.5 s delay, 0.3 s fade), 0.8 s later the
// crane (the music pauses when it completes), 1.6 s later a vibration, 1.333 s later "final" with
// the character's sound, and one "final" length later the step completes, ending the level.
//
// The offer is answered once: the first answer leaves both offer events (StepOffer), so a third
// group would wait for an answer that never comes; the validator asks for exactly two groups.

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Navi/Blowtorch.h"
#include "game/levels/Navi/ThornScratchInfor.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/screens/UIScreenAdsTool.h"

namespace MorviTransform::Navi::BlowtorchStep {

class BlowtorchStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(BlowtorchStepController, "MorviTransform.Navi.BlowtorchStep.BlowtorchStepController")
public:
    static constexpr std::size_t kGroups = 2;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeBackDelay = 0.5f;
    static constexpr float kBeforeCrane = 0.8f;
    static constexpr float kBeforeVibration = 1.6f;
    static constexpr float kBeforeFinal = 1.333f;
    static constexpr float kBeforeMaze = 1.0f;
    static constexpr int kFinalVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsBurning() const { return _isBurning; }
    std::size_t GroupsLeft() const { return _thornScratchInforList.size(); }
    const StepOffer& Offer() const { return _offer; }

private:
    void SubcribeWeldingEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void OnGroupBurned();
    void SetTutorials(bool shown);
    void SetRest();
    engine::Task AfterLastBurn();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void PerformDoneBurn();
    void OnMazeSolved();
    engine::Task PerformFinalAnimation();

    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _blowTorchSound;
    engine::Ref<MorviSound> _naviSound;
    engine::Ref<Blowtorch> _blowtorch;
    std::vector<ThornScratchInfor> _thornScratchInforList;
    float _doneValue = 0.95f;
    engine::Ref<Maze> _maze;
    engine::SpriteName _adsSprite;
    bool _isBurning = false;
    engine::Ref<UIScreenAdsTool> _adsScreen;
    std::vector<engine::Ref<engine::Node>> _goTutorialList;
    engine::Ref<engine::CanvasGroup> charCanvasGroup;

    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Navi::BlowtorchStep
