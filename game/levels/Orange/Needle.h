#pragma once
// MorviTransform::Orange::NeedleStep::Needle: the sewing needle, a plain component over a
// DragDropController. Activate slides it in from the right and records its rest place. Every
// frame, when the moving rectangle overlaps the character's body (both active), it raises
// CharBodyCollided and hides itself with dragging off. The test does not ask whether the needle
// is held: the level's layout keeps every rest place and slide path off the body.
// SetActive(true, n) brings it back at the left anchor (odd n, picture turned -45 degrees) or the
// right one (even n, +45 degrees), popping its picture from scale 0 to 1.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Orange::NeedleStep {

class Needle : public engine::Component {
    ENGINE_COMPONENT(Needle, "MorviTransform.Orange.NeedleStep.Needle")
public:
    static constexpr float kMoveInOffset = 300;
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kAnchorAngle = 45;
    static constexpr float kPopDuration = 0.3f;

    engine::Event<> CharBodyCollided;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Activate();
    void SetActive(bool on, int index);

    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

private:
    void OnPickedUp();
    void OnDropped();

    engine::Ref<engine::RectTransform> _dragAndDropTransform;
    engine::Ref<engine::RectTransform> _needleImageTransform;
    engine::Ref<engine::RectTransform> _charBody;
    engine::Ref<DragDropController> _dragDropController;
    engine::Ref<DragTutorialHand> _tutorialPanel;
    engine::Ref<engine::RectTransform> _needleRightAnchor;
    engine::Ref<engine::RectTransform> _needleLeftAnchor;
    engine::Vector3 _defaultPosition{0, 0, 0};
};

}  // namespace MorviTransform::Orange::NeedleStep
