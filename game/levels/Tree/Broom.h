#pragma once
// MorviTransform::TreeLevel::Broom: the dragged broom (another level's last step uses it too, so
// it knows nothing of the Tree steps). It slides in with its "broom" loop frozen; held, the loop
// plays, dropped, it pauses. In mode ClearCandles every candle under the head is cleared each
// physics step; in mode ClearMagicCircle holding the broom switches the magic circle's scratch
// input on, dropping it switches it off.
//
// Mode: None -> ClearCandles when the slide in ends -> ClearMagicCircle on
// ChangeToClearMagicCircleMode -> None on Disappear.

#include <cstdint>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/Tree/Candle.h"

namespace MorviTransform::TreeLevel {

class Broom : public DraggableTool, public CharacterPlays {
    ENGINE_COMPONENT(Broom, "MorviTransform.TreeLevel.Broom")
public:
    const engine::SkeletonView* PlaysOn() const override { return _skeletonGraphic.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override;
    enum class Mode : std::uint8_t { None = 0, ClearCandles = 1, ClearMagicCircle = 2 };

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnPickedUp() override;
    void OnDropped() override;
    void FixedUpdate() override;

    void ChangeToClearMagicCircleMode();
    void BackToDefaultPosition();

    Mode CurrentMode() const { return _currentMode; }

private:
    void SetTimeScale(float scale);

    engine::Ref<engine::SkeletonView> _skeletonGraphic;
    engine::Ref<engine::RectTransform> _head;
    std::vector<engine::Ref<Candle>> _candles;
    engine::Ref<ScratchCardTool> _magicCircle;
    engine::Ref<PathTutorialHand> _tutorialClearCandle;
    Mode _currentMode = Mode::None;
};

}  // namespace MorviTransform::TreeLevel
