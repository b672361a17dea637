#pragma once
// MorviTransform::Sun::Torch: the torch of the Sun level's second step. Its flame cycles through
// _fireSprites (an endless 0.3 s frame tween started by Appear). Every frame while the flame end
// (_head) and the body area (_charBody) are both active and overlap, _progress grows by the scaled
// frame time, held or not; the sum is kept across drags. At 3 s the body area hides, the sound
// stops, the torch slides out and BurnSuccess is raised once.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Sun {

class Torch : public DraggableTool {
    ENGINE_COMPONENT(Torch, "MorviTransform.Sun.Torch")
public:
    static constexpr float kBurnDuration = 3.0f;
    static constexpr float kFlameCycle = 0.3f;

    engine::Event<> BurnSuccess;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void Update() override;

    float Progress() const { return _progress; }

private:
    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::RectTransform> _head;
    engine::Ref<engine::RectTransform> _charBody;
    engine::Ref<DragTutorialHand> _tutorialHand;
    engine::Ref<engine::Image> _fireImage;
    std::vector<engine::SpriteName> _fireSprites;
    float _progress = 0;
    bool _burnt = false;
};

}  // namespace MorviTransform::Sun
