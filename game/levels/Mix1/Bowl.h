#pragma once
// MorviTransform::Mix1::Bowl: the bowl of hair tonic of the dwell step. On arrival dragging goes
// on and the tutorial hand shows; picking it up hides the hand.
//
// Every physics step while it is active and enabled (held or resting): away from the target zone
// (strict overlap, both objects active) the bowl's player is stopped, the water hidden and the
// bowl upright; over the zone it loops "Pour" (unless its player is playing), shows the water,
// tilts the bowl 60 degrees and grows the new hair's alpha by kFadeRate per second of pouring.
// The alpha never falls and is never reset, so pouring adds up over any number of visits: 4 s in
// all complete the bowl, once (sliding out switches the component off): the sound stops, the
// water hides, the hair fades to full in 0.3 s and is hidden after (the character's own hair
// takes over), the bowl stands upright and Completed is raised.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Mix1 {

class Bowl : public DraggableTool {
    ENGINE_COMPONENT(Bowl, "MorviTransform.Mix1.Bowl")
public:
    static constexpr float kFadeRate = 0.25f;
    static constexpr float kPourAngle = 60;
    static constexpr float kHairFadeDuration = 0.3f;

    engine::Event<> Completed;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

private:
    void Complete();

    engine::Ref<engine::Node> _water;
    engine::Ref<engine::RectTransform> _bowlImage;
    engine::Ref<engine::RectTransform> _hitPoint;
    engine::Ref<engine::RectTransform> _targetZone;
    engine::Ref<engine::Image> _monsterHair;
    engine::Ref<SoundController> _soundController;
    engine::Ref<DragTutorialHand> _tutorial;
};

}  // namespace MorviTransform::Mix1
