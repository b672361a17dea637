#pragma once
// MorviTransform::Creamy::PencilStep::PencilStepController: the pencil draws the eyebrows of
// _pencilInforList in order (each by erasing its card while the pencil is held). An eyebrow is
// drawn when its card's progress reaches _doneValue (0.95): the pencil is taken away and hidden,
// the eyebrow's idle loops and, while an eyebrow remains, the ad offer proposes it. Accepted: the
// pencil is put back on its rest place at once, shown, and slides in again for the next eyebrow
// (no hand). Refused, or after the last eyebrow: 1 s later the character fades out and the maze
// opens. Once it is solved the character fades back (0.5 s delay, 0.3 s), 0.8 s later the level's
// final animation (_finalAnimation) loops, and one loop later the step completes.
//
// The offer is answered once (StepOffer), so the template holds exactly two eyebrows: a third
// would wait for an answer that never comes. The validator says so.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/levels/Creamy/Pencil.h"
#include "game/levels/Creamy/PencilInfor.h"
#include "game/shell/screens/UIScreenAdsTool.h"

namespace MorviTransform::Creamy::PencilStep {

class PencilStepController : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(PencilStepController, "MorviTransform.Creamy.PencilStep.PencilStepController")
public:
    static constexpr std::size_t kEyebrows = 2;
    static constexpr float kBeforeMaze = 1.0f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeBackDelay = 0.5f;
    static constexpr float kBeforeFinal = 0.8f;

    void Fields(engine::FieldVisitor& v) override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void OnDestroy() override;

    std::size_t EyebrowsLeft() const { return _pencilInforList.size(); }
    const StepOffer& Offer() const { return _offer; }

private:
    void SubcribePencilEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::Task ShowMaze();
    void OnSolved();
    engine::Task DoFinalAnimation();

    engine::Ref<Pencil> _pencil;
    std::vector<PencilInfor> _pencilInforList;
    engine::Ref<Maze> _maze;
    float _doneValue = 0.95f;
    engine::SpriteName _adsSprite;
    engine::Ref<UIScreenAdsTool> _adsScreen;
    engine::Ref<engine::CanvasGroup> charCanvasGroup;
    std::string _finalAnimation;

    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Creamy::PencilStep
