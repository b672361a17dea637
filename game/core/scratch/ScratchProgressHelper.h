#pragma once
// Parvik::Custom::ScratchProgressHelper: raises the editor-wired _onCount when its scratch card is
// done. Chosen once, when the object wakes:
//  - _isCleanerCondition off: _onCount follows the progress reporter's completion notification
//    (every time it fires);
//  - _isCleanerCondition on (with _isCondition): _onCount fires once, when the progress crosses
//    the fixed threshold of the surface's current mode (restore: <= 0.05, erase: >= 0.95).
// Progress that arrives while the surface's input switch is off is ignored by the threshold path.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace Parvik::Custom {

class ScratchProgressHelper : public engine::Component {
    ENGINE_COMPONENT(ScratchProgressHelper, "Parvik.Custom.ScratchProgressHelper")
public:
    static constexpr float kEraseDone = 0.95f;
    static constexpr float kRestoreDone = 0.05f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    engine::EventList<> _onCount;

private:
    void OnCompleted(float progress);
    void OnProgress(float progress);

    bool _isCondition = true;
    bool _isCleanerCondition = false;
    engine::Ref<engine::ScratchProgress> _eraseProgress;
    engine::Ref<engine::ScratchSurface> _scratchCard;
};

}  // namespace Parvik::Custom
