#pragma once
// MorviTransform::Sun::Sponge: the sponge of the Sun level's third step. Every physics step it
// walks _bubbles in order and shows each hidden bubble whose pivot lies inside its hit box (a
// "Sponge" sound unless one is playing, and a scale punch); several may show in one physics step.
// In the first physics step that finds no hidden bubble (the one after the last was shown, or
// the first for an empty list) it slides out and raises Completed once.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Sun {

class Sponge : public DraggableTool {
    ENGINE_COMPONENT(Sponge, "MorviTransform.Sun.Sponge")
public:
    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchDuration = 0.4f;

    engine::Event<> Completed;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

private:
    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::RectTransform> _hitBox;
    std::vector<engine::Ref<engine::RectTransform>> _bubbles;
    engine::Ref<PathTutorialHand> _tutorialHand;
    bool _completed = false;
};

}  // namespace MorviTransform::Sun
