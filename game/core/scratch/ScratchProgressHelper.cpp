/*
 * Turns a scratch card's progress reports into one editor-wired event. The progress handler is
 * subscribed in both modes and filters itself by the flags, while the completion handler is added
 * only when the threshold path is off.
 */
#include "game/core/scratch/ScratchProgressHelper.h"

#include "engine/core/TypeRegistry.h"

namespace Parvik::Custom {

ENGINE_REGISTER_COMPONENT(ScratchProgressHelper)

void ScratchProgressHelper::Fields(engine::FieldVisitor& v) {
    v.Field("_isCondition", _isCondition, true);
    v.Field("_isCleanerCondition", _isCleanerCondition, false);
    v.Field("_onCount", _onCount);
}

void ScratchProgressHelper::Awake() {
    _eraseProgress = GetComponent<engine::ScratchProgress>();
    _scratchCard = GetComponent<engine::ScratchSurface>();
    if (!_eraseProgress) return;
    if (!_isCleanerCondition) _eraseProgress->OnCompleted.Add(this, &ScratchProgressHelper::OnCompleted);
    _eraseProgress->OnProgress.Add(this, &ScratchProgressHelper::OnProgress);
}

void ScratchProgressHelper::OnCompleted(float) {
    _onCount.Invoke();
}

void ScratchProgressHelper::OnProgress(float progress) {
    if (!_scratchCard || !_scratchCard->InputEnabled()) return;
    if (!_isCondition || !_isCleanerCondition) return;
    // Restoring drives progress down, so 0.04 counts as done and 0.06 does not; otherwise 0.96 is
    // done and 0.94 is not.
    bool done = _scratchCard->Mode() == engine::ScratchMode::Restore ? progress <= kRestoreDone
                                                                     : progress >= kEraseDone;
    if (!done) return;
    // Cleared before the invoke, so a progress report raised from inside a listener is already
    // filtered out.
    _isCleanerCondition = false;
    _onCount.Invoke();
}

}  // namespace Parvik::Custom
