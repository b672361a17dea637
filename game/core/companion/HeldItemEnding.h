#pragma once
// HeldItemEnding: a companion ending (CompanionEnding) that also holds the glue of one template
// step whose item is held over the character (a MorviStep). The template binds the item's
// OnClickItem to OnPickItem, its OnDropItem to OnDropItem and its trigger's OnInteract to
// PlayAnimationStep4:
//   pick-up   _bone shown, _part5 faded to opacity 0, _heldAnimation looped
//   drop      unless the action happened: _dropAnimation looped (after it: nothing)
//   action    once: _isDone set, _part5 back to opacity 1, _bone hidden, _actionAnimation once;
//             when it ends OnActionComplete (default: CompleteStep of _step4)
// OnEnablePart5 fades _part5 to opacity 0 (for the template, e.g. when the step's tool is tapped).
// The ending itself is CompanionEnding's; the derived companion names its character field,
// its sounds, its crane and final names and timings.
//
// Members: PinkiDollController.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/companion/CompanionEnding.h"
#include "game/core/companion/MorviStep.h"

class HeldItemEnding : public CompanionEnding {
    ENGINE_COMPONENT(HeldItemEnding, "HeldItemEnding")
public:
    void Fields(engine::FieldVisitor& v) override;

    void OnPickItem();
    void OnDropItem();
    void PlayAnimationStep4();
    void OnEnablePart5();
    // The level-completed handler under the name the templates bind (the ending's ShowMaze).
    void OnCompleteStep() { ShowMaze(); }

    bool IsDone() const { return _isDone; }

protected:
    // After the action animation (default: CompleteStep of _step4).
    virtual void OnActionComplete();
    void SetPart5Alpha(float alpha);

    engine::Ref<MorviStep> _step4;
    engine::Ref<engine::CanvasGroup> _part5;
    engine::Ref<engine::Node> _bone;
    bool _isDone = false;

    std::string _heldAnimation{"close_eye7"};
    std::string _dropAnimation{"idle6"};
    std::string _actionAnimation{"open_eye2"};
};
