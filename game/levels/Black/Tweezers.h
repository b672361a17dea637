#pragma once
// MorviTransform::Black::Tweezers: a tool a template may give the Black level in a MorviStep. On
// every drag movement:
//   over the right target: the target and its hint hide, the item returns, the tweezers hide and
//     "idle9" plays once; then "idle" (once), the tweezers show and drag again, their tween
//     component restarts, and the left target opens (its hint shows);
//   over the left target once it is open: the target and its hint hide, the tweezers hide and
//     "idle8" plays once; then "idle" (once) and the step completes.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/core/companion/MorviStep.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"

namespace MorviTransform::Black {

class Tweezers : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Tweezers, "MorviTransform.Black.Tweezers")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlack.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"idle9", "idle8", "idle"}); }
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

private:
    void OnDragging(engine::Vector2 position);
    void Hit(engine::RectTransform* target, engine::Image* hint);
    void RestartTween();

    engine::Ref<engine::SkeletonView> _characterBlack;
    engine::Ref<MorviStep> _morviStep;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _interactableRectRight;
    engine::Ref<engine::RectTransform> _interactableRectLeft;
    engine::Ref<engine::Image> _interactableRectRightImg;
    engine::Ref<engine::Image> _interactableRectLeftImg;
    engine::Ref<engine::TweenAnimation> _tweenAnimation;
    bool _isInteractableLeft = false;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
};

}  // namespace MorviTransform::Black
