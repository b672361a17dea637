/*
 * Moves the hammer between two states: OnDetect uses up the next entry and sends the hammer there
 * to hide, and OnDone brings it back to the pose recorded in Awake. Both methods share three tween
 * handles and kill all three before starting their own, so an older tween cannot pull against a
 * newer one. indexStep counts accepted detections and is not wound back by OnDone.
 */
#include "game/levels/Purple/Hammer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/WiredCalls.h"

namespace MorviLevel::Purple {

ENGINE_REGISTER_COMPONENT(Hammer)

void Hammer::Fields(engine::FieldVisitor& v) {
    v.Field("_movePosition", _movePosition);
    // The index is open to field data, with 0 as its default, which is why OnDetect checks the
    // lower bound as well as the upper.
    v.Field("indexStep", indexStep, 0);
    v.Method("OnDetect", &Hammer::OnDetect);
    v.Method("OnDone", &Hammer::OnDone);
}

void Hammer::CheckWiring(const engine::Node& root,
                         std::vector<std::pair<std::string, std::string>>& problems) const {
    const std::size_t detections = engine::CountWiredCalls(root, *this, "OnDetect");
    // Only a shortage is reported: 2 entries for 3 wired calls is a problem, while 4 entries for 3
    // calls pass.
    if (_movePosition.size() < detections)
        problems.emplace_back("_movePosition", std::to_string(_movePosition.size()) + " entries for " +
                                                   std::to_string(detections) +
                                                   " wired calls of OnDetect: every use needs its entry");
}

void Hammer::Awake() {
    _draggable = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    _rectTransform = &Transform();
    _initialPosition = Transform().anchoredPosition();
    _initialScale = Transform().localScale().x;
    _initialRotation = Transform().localEulerAngles().z;
}

void Hammer::OnDetect() {
    // With 3 entries the valid indexes are 0 to 2, so index 3 logs "use 4" with "3 given". The
    // return comes before dragging is stopped or a tween is killed, so the hammer's state is
    // untouched.
    if (indexStep < 0 || indexStep >= static_cast<int>(_movePosition.size())) {
        engine::Log::Error("MorviLevel.Purple.Hammer: no move position for use " +
                           std::to_string(indexStep + 1) + " of " + Path() + " (" +
                           std::to_string(_movePosition.size()) + " given); ignored");
        return;
    }
    const engine::Vector3 entry = _movePosition[indexStep];
    ++indexStep;
    if (_draggable) _draggable->SetDontDrag();
    _rotateTween.Kill();
    _moveTween.Kill();
    _scaleTween.Kill();
    _rotateTween = engine::Tween::LocalRotateZ(_rectTransform.Get(), entry.z, kMoveDuration)
                       .SetEase(engine::Ease::OutQuad);
    _moveTween = engine::Tween::AnchorPos(_rectTransform.Get(), {entry.x, entry.y}, kMoveDuration)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([this] { GetNode().SetActive(false); });
}

void Hammer::OnDone() {
    // The move tween hides the node when it completes, so it is killed before the node is shown;
    // otherwise a move still under way could hide the returning hammer.
    _rotateTween.Kill();
    _moveTween.Kill();
    _scaleTween.Kill();
    GetNode().SetActive(true);
    engine::RectTransform& rt = Transform();
    rt.SetAnchoredPosition(_initialPosition);
    rt.SetLocalEulerAngles({0, 0, _initialRotation});
    rt.SetLocalScale({0, 0, 0});
    _scaleTween = engine::Tween::Scale(_rectTransform.Get(), _initialScale, kShowDuration)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete([this] {
                          // Dragging comes back only when the growth completes, so the hammer
                          // cannot be dragged while it is still small.
                          if (_draggable) _draggable->SetCanDrag();
                      });
}

}  // namespace MorviLevel::Purple
