#pragma once
// MorviTransform::Orange::BatteryStep::Battery: the battery fed to the character, a plain
// component over a DragDropController. Held, the character opens its mouth ("pin1" looped) and
// "Oh" loops; dropped, it idles ("idle10"), the sound stops, the battery returns to its rest
// place and the hint hand shows again. Every physics step, when the battery overlaps the mouth
// (both active), the hand hides, CharMouthCollided is raised and the battery hides.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange::BatteryStep {

class Battery : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(Battery, "MorviTransform.Orange.BatteryStep.Battery")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr float kMoveInOffset = 300;
    static constexpr float kMoveDuration = 0.5f;

    engine::Event<> CharMouthCollided;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Activate();

    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

private:
    void OnPickedUp();
    void OnDropped();

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<engine::RectTransform> _objectTransform;
    engine::Ref<engine::RectTransform> _charMouth;
    engine::Ref<DragDropController> _dragDropController;
    engine::Ref<DragTutorialHand> _tutorialPanel;
    engine::Ref<SoundController> _soundController;
    engine::Vector3 _defaultPosition{0, 0, 0};
};

}  // namespace MorviTransform::Orange::BatteryStep
