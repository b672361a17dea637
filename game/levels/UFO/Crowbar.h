#pragma once
// MorviTransform::UFO::Crowbar: the dragged crowbar of the UFO level's first step. It pries three
// pieces of trash off the character, one after the other, in the order of _targetPoints.
//
// Every frame while its object is active and the component enabled, the crowbar tests its hit
// point against the current piece (_targetPoints[_trashRemovedCount], strict world-rectangle
// overlap, both objects active). The test does not ask whether the crowbar is held: a crowbar
// resting over the current piece removes it without a drag. A hit snaps the crowbar onto the
// piece, switches dragging off, hides the crowbar and plays the piece's removal animation
// ("crowbar", "crowbar2", "crowbar3", mix 0) while a looped "Stretch" plays; 2.5 s after the hit
// (whether or not the animation has ended) it vibrates and plays "Crowbar". When the removal
// animation completes, the next piece becomes current: the crowbar returns to its rest position,
// pops back in and the character idles ("idle2", "idle3"); after the third piece the eyes stop
// following, the character loops "idle4", the crowbar stays hidden for good and Completed is
// raised once.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/eyes/MonsterEyesController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::UFO {

class Crowbar : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(Crowbar, "MorviTransform.UFO.Crowbar")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr int kTrashCount = 3;
    static constexpr float kCrowbarSoundDelay = 2.5f;
    static constexpr float kImagePopDuration = 0.3f;

    // Raised once, when the third removal animation completes.
    engine::Event<> Completed;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

    int TrashRemovedCount() const { return _trashRemovedCount; }

private:
    void RemoveTrash();
    void OnRemoveAnimationComplete();
    engine::Task PlayRemoveSound();

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<MonsterEyesController> _eyesController;
    engine::Ref<SoundController> _soundController;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::RectTransform> _hitPoint;
    std::vector<engine::Ref<engine::RectTransform>> _targetPoints;
    engine::Ref<engine::Image> _image;
    int _trashRemovedCount = 0;
};

}  // namespace MorviTransform::UFO
