/*
 * Takes blobs off the caller's list one at a time, either on request (removing) or from a
 * per-frame routine (placing). Both test through FirstBlob, where a null entry is passed over
 * because Hits rejects a null rectangle. The placing form keeps a pointer to the caller's list,
 * which must outlive the routine.
 */
#include "game/core/dragface/BlobStep.h"

namespace MorviTransform {

namespace {
int FirstBlob(const engine::RectTransform* tool, const BlobStep::BlobList& blobs) {
    return DragInterfaceStep::FirstHit(
        tool, blobs, [](const engine::Ref<Blob>& b) { return b ? b->RectSoap() : nullptr; });
}
}  // namespace

bool BlobStep::RemoveFirstHit(BlobList& blobs, const engine::RectTransform* reach) {
    const int hit = FirstBlob(reach, blobs);
    if (hit < 0) return false;
    blobs[static_cast<std::size_t>(hit)]->SetScale(0, Blob::kScaleTime);
    blobs.erase(blobs.begin() + hit);
    return true;
}

void BlobStep::StartPlacing(BlobList& blobs, engine::RectTransform* tool) {
    _placing = &blobs;
    _placingTool = tool;
    if (_isDetecting) return;
    _isDetecting = true;
    // After a quick release and press the old routine may not have ended yet; it then carries on
    // with the new list and tool.
    if (!_isDetectRunning) engine::StartTask(this, DetectRoutine());
}

engine::Task BlobStep::DetectRoutine() {
    _isDetectRunning = true;
    while (_isDetecting && !IsStepCompleted() && _placing) {
        const int hit = FirstBlob(_placingTool.Get(), *_placing);
        if (hit >= 0) {
            (*_placing)[static_cast<std::size_t>(hit)]->SetScale(1, Blob::kScaleTime);
            // Erased only after SetScale, since the index would then mean the next blob.
            _placing->erase(_placing->begin() + hit);
            OnBlobPlaced(_placing->size());
            if (_placing->empty()) {
                _isDetecting = false;
                OnAllPlaced();
                break;
            }
        }
        co_await engine::NextFrame(this);
    }
    _isDetectRunning = false;
}

}  // namespace MorviTransform
