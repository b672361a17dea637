#pragma once
// MorviTransform::Sales::Povidine: a povidone bottle poured by carrying it onto the cotton. It hears
// its drag item while enabled (pick-up, drop, every drag movement).
//   picked   turns to -180 degrees over 0.36 s;  dropped  turns back to 0 over 0.1 s
//   dragged  once the bottle's world position is within _distance (100) of the cotton's: the pour
//            shows, _povidineSound plays and the bottle's object hides (so it pours once); 0.5 s
//            later the cotton in the tweezers fades to alpha 1 over 0.3 s; then the pour hides and
//            OnDonePovidine is raised
// The pour's waits are game time bound to the bottle (they outlive its hidden object).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Sales {

class Povidine : public engine::Component {
    ENGINE_COMPONENT(Povidine, "MorviTransform.Sales.Povidine")
public:
    static constexpr float kPickAngle = -180;
    static constexpr float kPickDuration = 0.36f;
    static constexpr float kDropDuration = 0.1f;
    static constexpr float kPourWait = 0.5f;
    static constexpr float kCottonFade = 0.3f;

    engine::EventList<> OnDonePovidine;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsColliderCotton() const { return _isColliderCotton; }

private:
    void OnPick();
    void OnDrop();
    void OnDrag(engine::Vector2 position);
    engine::Task PourRoutine();

    engine::Ref<engine::Node> _povidine;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _uiDragAndDropItem;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _cotton;
    engine::Ref<engine::Image> _cottonInPlizers;
    float _distance = 100;
    engine::Ref<MorviSound> _povidineSound;
    engine::TweenHandle _tweenRotation;
    bool _isColliderCotton = false;
    bool _isListening = false;
};

}  // namespace MorviTransform::Sales
