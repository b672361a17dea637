#pragma once
// MorviTransform::TreeLevel::Candle: one candle of the Tree level (another level's last step uses
// it too, so it knows nothing of the Tree steps). It is dragged through its own
// DragDropController; a place attaches it (DoAttach), a lighter lights it (LightUp) and a broom
// sweeps it away (Clear). Lighting and clearing each happen once: LightUpEvent and ClearEvent are
// raised once, with a vibration and the "FireUp" / "Broom" sound. While enabled, picking the
// candle up hides the step 2 tutorial hand.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::TreeLevel {

class Candle : public engine::Component {
    ENGINE_COMPONENT(Candle, "MorviTransform.TreeLevel.Candle")
public:
    static constexpr float kAppearOffset = 500;
    static constexpr float kAppearDuration = 0.5f;
    static constexpr float kClearDuration = 0.5f;
    static constexpr float kAttachDuration = 0.2f;

    engine::Event<> LightUpEvent;
    engine::Event<> ClearEvent;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    DragDropController* GetDragDropController() const { return _dragDropController.Get(); }
    bool IsLightUp() const { return _isLightUp; }
    bool IsClean() const { return _isClean; }

    void PlayAppearAnimation();
    void LightUp();
    void Clear();
    void DoAttach(engine::RectTransform* place);

private:
    void OnPickedUp();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<DragDropController> _dragDropController;
    engine::Ref<engine::Node> _fireFx;
    engine::Ref<SoundController> _soundController;
    engine::Ref<DragTutorialHand> _tutorialStep2;
    bool _isLightUp = false;
    bool _isClean = false;
};

}  // namespace MorviTransform::TreeLevel
