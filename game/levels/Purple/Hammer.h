#pragma once
// MorviLevel::Purple::Hammer: the Purple level's hammer, used once per entry of _movePosition.
//
//   wakes      records its anchored position, X scale and Z rotation (degrees)
//   OnDetect   (wired to a hit in the template) the drag item stops dragging; the hammer turns to
//              Z = entry.z and moves to the anchored position (entry.x, entry.y), both in 0.5 s
//              (OutQuad); at the end of the move it hides; indexStep goes up at once
//   OnDone     the hammer shows at its recorded place and rotation with scale 0 and grows to its
//              recorded scale in 0.5 s (OutBack); then the drag item drags again
//
// A detection with no entry left is logged and ignored (the hammer stays where and as it is).
// The template must give an entry for every detection it wires: the checking loader reports a
// _movePosition shorter than the calls of OnDetect wired in the template.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/UIDragAndDropItem.h"

namespace MorviLevel::Purple {

class Hammer : public engine::Component {
    ENGINE_COMPONENT(Hammer, "MorviLevel.Purple.Hammer")
public:
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kShowDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void CheckWiring(const engine::Node& root,
                     std::vector<std::pair<std::string, std::string>>& problems) const override;
    void Awake() override;

    void OnDetect();
    void OnDone();

    int IndexStep() const { return indexStep; }
    int Entries() const { return static_cast<int>(_movePosition.size()); }

private:
    std::vector<engine::Vector3> _movePosition;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _draggable;
    engine::Vector2 _initialPosition;
    engine::Ref<engine::RectTransform> _rectTransform;
    int indexStep = 0;
    float _initialRotation = 0;
    float _initialScale = 1;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _rotateTween;
    engine::TweenHandle _scaleTween;
};

}  // namespace MorviLevel::Purple
