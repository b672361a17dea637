#pragma once
// MorviTransform::StepController: base of the character-level steps. A level controller Inits
// every step with its index (= its tool slot), itself, the tool bar, the character container and
// the character's skeleton view. While enabled, every step hears every tool-bar tap; only the
// step whose index matches the tapped slot hides the bar, zooms the character in and runs its own
// Play. StartStep shows the bar, unlocks the step's slot and zooms out; CompleteStep marks the
// slot done and hands control back to the level.
//
// CompleteStep acts once per step: a later call (a level's content finishing twice) is logged at
// warning level and ignored, so a step can never skip the next step or finish the level twice.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/steps/ILevelController.h"
#include "game/core/steps/SkeletonPlays.h"

class UIScreenTools;

namespace MorviTransform {

class StepController : public engine::Component {
    ENGINE_COMPONENT(StepController, "MorviTransform.StepController")
public:
    static constexpr float kZoomDuration = 0.4f;
    static constexpr float kZoomInScale = 1.1f;
    static constexpr float kZoomInRise = 100;

    // No editor-set fields: everything comes from Init. CompleteStep may be wired in templates.
    void Fields(engine::FieldVisitor& v) override;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Init(int stepIndex, ILevelController* levelController, UIScreenTools* screenTools,
                      engine::RectTransform* characterContainer, engine::SkeletonView* skeletonGraphic);
    virtual void CompleteStep();
    virtual void StartStep();
    virtual void ZoomInCharacter();
    virtual void ZoomOutCharacter();
    virtual void Play() = 0;
    // What this step plays on the character's skeleton view (the one Init hands it), for the
    // validator (game/core/steps/SkeletonPlays.h). Adds to `plays`; by default nothing.
    virtual void DeclarePlays(SkeletonPlays& plays) const {}

    int StepIndex() const { return _stepIndex; }
    bool IsStepCompleted() const { return _isStepCompleted; }

protected:
    // The zoom-in shape of the steps: the character container scales to `scale` and the view
    // moves by `by` from where it is, both over kZoomDuration (earlier zoom tweens are killed).
    void ZoomInBy(float scale, engine::Vector2 by);
    // The same shape with the view moved to anchored y `y` (its x left alone), or to `to`.
    void ZoomInToY(float scale, float y);
    void ZoomInTo(float scale, engine::Vector2 to);

    engine::Ref<engine::RectTransform> _characterContainer;
    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    int _stepIndex = 0;
    engine::Ref<UIScreenTools> _screenTools;
    // The level controller, through its interface; _levelControllerObject tells whether it is
    // still alive.
    ILevelController* _levelController = nullptr;
    engine::Ref<engine::Component> _levelControllerObject;

private:
    void OnToolClicked(int toolIndex);
    // Scales the container and returns the view's transform with its tweens killed (null: none).
    engine::RectTransform* StartZoom(float scale);

    bool _isStepCompleted = false;
};

}  // namespace MorviTransform
