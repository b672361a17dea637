#pragma once
// MorviTransform::Orange::TowelStep::Blood: one blood stain, a scratch card read directly
// through its manager. When the erased share reaches 0.95 the card is erased whole at once (the
// rest of the stain vanishes), its input goes off for good, ClearCompleted is raised once and the
// manager is disabled. The towel switches input with SetScratch, which does nothing once clear.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace MorviTransform::Orange::TowelStep {

class Blood : public engine::Component {
    ENGINE_COMPONENT(Blood, "MorviTransform.Orange.TowelStep.Blood")
public:
    static constexpr float kClearThreshold = 0.95f;

    engine::Event<> ClearCompleted;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScratching(float progress);
    void SetScratch(bool on);

    // The manager's current erase progress (0 without a manager).
    float Progress() const;
    bool IsClear() const { return _isClear; }

private:
    engine::ScratchProgress* Reporter() const;
    void ApplyInput(bool on);

    engine::Ref<engine::ScratchManager> _scratchManager;
    bool _isClear = false;
};

}  // namespace MorviTransform::Orange::TowelStep
