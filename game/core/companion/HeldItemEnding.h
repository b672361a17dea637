#pragma once
// HeldItemEnding: a companion ending (CompanionEnding) that also holds the glue of one template
// step whose item is held over the character (a MorviStep). The template binds the item's
// OnClickItem to OnPickItem, its OnDropItem to OnDropItem and its trigger's OnInteract to
// PlayAnimationStep4:
//   pick-up   _bone shown, _part5 faded to opacity 0, _heldAnimation looped
//   drop      unless the action happened: _dropAnimation looped (after it: nothing)
//   action    once: _isDone set, _part5 back to opacity 1, _bone hidden, _actionAnimation once;
//             when it ends OnActionComplete (default: CompleteStep of _step4)
// The ending is CompanionEnding's with these timings: the maze shows and 0.1 s later the character
// hides; 0.4 s after the maze is solved the crane plays; 0.2 s after it ends the final (once); 7 s
// later the character stands at (0, 300) with scale 0.8 and the finish screen opens. The derived
// companion names its character field, its sounds and its crane and final names.
//
// Members: PinkiDollController, MorviTransform::ChimpanziniBananini::Controller::
// ChimpanziniBananiniController.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/companion/CompanionEnding.h"
#include "game/core/companion/MorviStep.h"

class HeldItemEnding : public CompanionEnding {
    ENGINE_COMPONENT(HeldItemEnding, "HeldItemEnding")
public:
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kSolvedDelay = 0.4f;
    static constexpr float kFinalDelay = 0.2f;
    static constexpr float kFinishDelay = 7.0f;
    static constexpr float kFinishScale = 0.8f;

    HeldItemEnding();
    void Fields(engine::FieldVisitor& v) override;
    // The crane and final, and the held, drop and action animations of its data.
    void DeclarePlays(SkeletonPlays& plays) const override {
        CompanionEnding::DeclarePlays(plays);
        plays.Animation(_heldAnimation).Animation(_dropAnimation).Animation(_actionAnimation);
    }

    void OnPickItem();
    void OnDropItem();
    void PlayAnimationStep4();
    // The level-completed handler under the name the templates bind (the ending's ShowMaze).
    void OnCompleteStep() { ShowMaze(); }

    bool IsDone() const { return _isDone; }

protected:
    // After the action animation (default: CompleteStep of _step4).
    virtual void OnActionComplete();
    // The final, _finalDelay s after the crane (once).
    void OnCraneComplete() override;
    void SetPart5Alpha(float alpha);

    engine::Ref<MorviStep> _step4;
    engine::Ref<engine::CanvasGroup> _part5;
    engine::Ref<engine::Node> _bone;
    bool _isDone = false;
    float _finalDelay = kFinalDelay;

    std::string _heldAnimation{"close_eye7"};
    std::string _dropAnimation{"idle6"};
    std::string _actionAnimation{"open_eye2"};

private:
    engine::Task FinalLater();

    bool _isFinalStarted = false;
};
