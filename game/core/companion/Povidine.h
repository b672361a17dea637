#pragma once
// Povidine: the povidone bottle of the cotton-and-tray step. Picked up it turns upside down
// (z -180 in 0.36 s), dropped it turns back (0.1 s). While dragged, the first time the bottle
// comes within kPourDistance of the cotton it pours, once: the pouring animation shows, the bottle
// hides (a bottle hidden while held gets no drop), "Povidone"; 0.5 s later the cotton in the
// pliers fades in (alpha 1 in 0.3 s); then the pour hides, and 0.4 s later OnDoneStepPovide.
// Its listeners on the drag item go when it is disabled. Waits are game time bound to the bottle.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/SoundController.h"

class Povidine : public engine::Component {
    ENGINE_COMPONENT(Povidine, "Povidine")
public:
    static constexpr float kPourDistance = 100;
    static constexpr float kPickAngle = -180;
    static constexpr float kPickDuration = 0.36f;
    static constexpr float kDropDuration = 0.1f;
    static constexpr float kPourWait = 0.5f;
    static constexpr float kCottonFade = 0.3f;
    static constexpr float kDoneWait = 0.4f;

    engine::EventList<> OnDoneStepPovide;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsColliderCotton() const { return _isColliderCotton; }

private:
    void OnPickItem();
    void OnDropItem();
    void OnDragItem(engine::Vector2 world);
    void Turn(float angle, float duration);
    engine::Task Pour();

    engine::Ref<engine::Node> _povidine;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _cotton;
    engine::Ref<engine::RectTransform> _cottonInPlizers;
    engine::TweenHandle _tweenRotation;
    bool _isColliderCotton = false;
    bool _subscribed = false;
};
