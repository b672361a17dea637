#pragma once
// MorviTransform::UFO::SolderingIron: the iron that welds the new head on by drawing the seam.
// When it has slid in, the path hand traces the seam and the seam marker shows. Held, the seam
// card's input is on, the character closes its eye ("weld_close_eye", then "weld_close_eye2"
// looped), the marker goes, the light object shows, the sparks play and "Soldering" loops.
// Dropped, all of that is undone ("weld_open_eye", then "idle12" looped). Disappear plays
// "weld_open_eye_end" (then "idle12") and stops the sound before sliding out; when the seam
// completes while the iron is held, the light object and the sparks are left as they are.

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::UFO {

class SolderingIron : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(SolderingIron, "MorviTransform.UFO.SolderingIron")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;

private:
    void ShowLight(bool show);

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<SoundController> _soundController;
    engine::Ref<ScratchCardTool> _line;
    engine::Ref<engine::UIParticleSystem> _lightFx;
    engine::Ref<engine::Animator> _lightFxAnimator;
    engine::Ref<PathTutorialHand> _tutorial;
    engine::Ref<engine::Node> _lineTutorial;
};

}  // namespace MorviTransform::UFO
