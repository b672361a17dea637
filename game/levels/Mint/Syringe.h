#pragma once
// MorviTransform::Mint::Syringe: the syringe of the last step. Appear shows the body marker and
// slides in; AppearAgain (after an accepted offer) shows the head marker and pops the syringe back
// at its rest position without a slide or a tutorial hand. Every physics step while it is active
// and enabled, the needle is tested against the body marker and then against the head marker
// (strict overlap, both active: a hidden marker never counts). A hit hides the marker and the
// syringe, switches dragging off, plays "Syringe" and a 100 ms vibration 0.3 s later and raises
// HitBody or HitHead.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mint {

class Syringe : public DraggableTool {
    ENGINE_COMPONENT(Syringe, "MorviTransform.Mint.Syringe")
public:
    static constexpr float kHitFeedbackDelay = 0.3f;
    static constexpr float kPopDuration = 0.4f;

    engine::Event<> HitBody;
    engine::Event<> HitHead;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

    void AppearAgain();

private:
    // Tests the needle against one marker; on a hit, hides both and raises the event.
    bool TryHit(engine::RectTransform* marker, const engine::Event<>& hit);

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::RectTransform> _syringeHead;
    engine::Ref<engine::RectTransform> _charBody;
    engine::Ref<engine::RectTransform> _charHead;
    engine::Ref<DragTutorialHand> _tutorialHand;
};

}  // namespace MorviTransform::Mint
