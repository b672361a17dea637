#pragma once
// MorviTransform::Orange::TowelStep::Towel: the towel that wipes the two blood stains. A plain
// component over a DragDropController: it slides in from the right, records where it came to
// rest and returns there at once when dropped. Held, the character closes its eyes and both
// stains take input; dropped, it idles again and the stains stop. Every physics step it sums the
// erase progress of its first two stains: a rise plays "Towel" (never over itself), and the
// soiled-towel picture takes the sum, capped at 1, as its alpha.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/Orange/Blood.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange::TowelStep {

class Towel : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Towel, "MorviTransform.Orange.TowelStep.Towel")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr float kMoveInOffset = 500;
    static constexpr float kMoveOutOffset = 1000;
    static constexpr float kMoveDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void PlayMoveInAnimation();
    void ClearComplete();

    engine::Vector3 StartPosition() const { return _startPosition; }
    float LastProgress() const { return _lastProgress; }

private:
    void OnPickedUp();
    void OnDropped();

    engine::Ref<SoundController> _soundController;
    std::vector<engine::Ref<Blood>> _bloods;
    engine::Ref<engine::Image> _towelBloodImage;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<DragTutorialHand> _tutorial;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<DragDropController> _dragAndDrop;
    engine::Vector3 _startPosition{0, 0, 0};
    float _lastProgress = 0.01f;
};

}  // namespace MorviTransform::Orange::TowelStep
