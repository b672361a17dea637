#pragma once
// MorviTransform::Red::PastryBag: the pastry bag of the Red level's last step. It pipes cream onto
// five spots in turn (_targets, in order; _targetTutorials are their hints).
//
// When the bag has slid in, the current target and its hint show and the drag hand glides to that
// target. Picked up, the hint and the hand go. Every frame while fewer than five spots are done
// and the bag's rectangle and the current target are both active and overlap, the bag hits it:
// the bag hides, "Pastry" sounds and the bag's own skeleton pipes the cream ("cream1".."cream4",
// "cream5" for the last; mix 0; 100 ms vibration at each "cream" event). When that completes the
// spot counts as done and
//   - spots 1-4: the character plays "idle11".."idle14" (not looped), the bag snaps back to its
//     rest position and slides in again, which shows the next target;
//   - spot 5: the character loops "idle15", Completed is raised and the bag stays hidden.
// The target being tested hides while its cream plays, so one spot is never hit twice.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Red {

class PastryBag : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(PastryBag, "MorviTransform.Red.PastryBag")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr int kTargetCount = 5;

    // Raised once, when the fifth cream completes.
    engine::Event<> Completed;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

    // The cream animation of a spot index 0-4, and the animation that follows it.
    static const char* CreamAnimation(int index);
    static const char* AfterCreamAnimation(int index);

    int CurrentTargetIndex() const { return _currentTargetIndex; }

private:
    engine::RectTransform* Target(int index) const;
    engine::RectTransform* TargetTutorial(int index) const;
    void HitTarget(int index);
    void OnCreamComplete(int index);

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<DragTutorialHand> _tutorialHand;
    std::vector<engine::Ref<engine::RectTransform>> _targets;
    std::vector<engine::Ref<engine::RectTransform>> _targetTutorials;
    int _currentTargetIndex = 0;
    bool _isPiping = false;
};

}  // namespace MorviTransform::Red
