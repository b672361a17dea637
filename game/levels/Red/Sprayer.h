#pragma once
// MorviTransform::Red::Sprayer: the spray can of the Red level's third step. When it has slid in,
// the path hand traces the face and the face hint shows. Held, "Sprayer" loops, the face card takes
// input, the hand and the hint go and the smoke shows. Dropped, the sound stops, the card stops
// taking input and the smoke goes; picking it up again goes on with the same card. Disappear does
// the same before sliding out.
//
// The smoke: from the sprayer's first start, an endless routine shows one smoke head at a time,
// cycling 0, 1, 2, 0, ... every 0.2 s of scaled time. It ends when the sprayer's object is hidden.
// Fewer than three smoke heads is a template fault: it is logged and the routine does not run.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class Sprayer : public DraggableTool {
    ENGINE_COMPONENT(Sprayer, "MorviTransform.Red.Sprayer")
public:
    static constexpr int kSmokeHeadCount = 3;
    static constexpr float kSmokeInterval = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;

    int CurrentSmokeShowIndex() const { return _currentSmokeShowIndex; }

private:
    engine::Task PlaySmoke();
    void ShowSmoke(bool show);

    engine::Ref<SoundController> _soundController;
    engine::Ref<ScratchCardTool> _face;
    engine::Ref<PathTutorialHand> _tutorialHand;
    engine::Ref<engine::Node> _faceTutorial;
    engine::Ref<engine::Node> _smokeFx;
    std::vector<engine::Ref<engine::Node>> _smokeHeads;
    int _currentSmokeShowIndex = 0;
    engine::TaskHandle _smokeRoutine;
};

}  // namespace MorviTransform::Red
