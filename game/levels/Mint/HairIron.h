#pragma once
// MorviTransform::Mint::HairIron: the hair straightener of the second step. Every frame while it
// is active, its whole rectangle (not a hit point) is tested against the current strand marker
// (_hairs[_hairStraighten], both active; a hidden marker never counts). A hit hides the iron and
// the marker and plays the strand's animation ("spindle1", "spindle2", "spindle3", mix 0) with
// "IronHair" and a 100 ms vibration 0.2 s later. When it completes, the next strand is armed
// (idle "idle2"/"idle3", marker shown, the iron pops back in at its rest position, no tutorial
// hand); after the third strand the character loops "idle4" and Completed is raised once.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class HairIron : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(HairIron, "MorviTransform.Mint.HairIron")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr int kHairCount = 3;
    static constexpr float kVibrationDelay = 0.2f;
    static constexpr float kPopDuration = 0.4f;

    engine::Event<> Completed;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override {}
    void Update() override;

    void StraightenHair();
    void NextHair();

    int HairStraighten() const { return _hairStraighten; }

private:
    void OnStraightenComplete();
    engine::RectTransform* CurrentHair() const;

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    std::vector<engine::Ref<engine::RectTransform>> _hairs;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<SoundController> _soundController;
    int _hairStraighten = 0;
};

}  // namespace MorviTransform::Mint
