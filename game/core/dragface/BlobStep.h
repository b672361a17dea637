#pragma once
// MorviTransform::BlobStep: the blob step, in its two forms over a list of blobs (Blob) in list
// order.
//
//   Placing  StartPlacing(blobs, tool) switches detection on (the begin and drag callbacks both
//            call it: the first drag callback of a press comes before the begin one) and runs the
//            detection routine, one per step: on every frame while detection is on, the first blob
//            whose picture the tool's rectangle overlaps is scaled to 1 in 0.2 s and leaves the
//            list; OnBlobPlaced(left) reports it (a progress bar) and, when the list is
//            empty, detection goes off and OnAllPlaced runs (the level completes). StopPlacing
//            (the end callback) switches detection off; the routine ends at its next pass.
//   Removing RemoveFirstHit(blobs, reach), in the drag callback: the first blob under the tool's
//            rectangle is scaled to 0 in 0.2 s and leaves the list; true when one went.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/dragface/Blob.h"
#include "game/core/dragface/DragInterfaceStep.h"

namespace MorviTransform {

class BlobStep : public DragInterfaceStep {
    ENGINE_COMPONENT(BlobStep, "MorviTransform.BlobStep")
public:
    using BlobList = std::vector<engine::Ref<Blob>>;

    static bool RemoveFirstHit(BlobList& blobs, const engine::RectTransform* reach);
    bool IsPlacing() const { return _isDetecting; }

protected:
    void StartPlacing(BlobList& blobs, engine::RectTransform* tool);
    void StopPlacing() { _isDetecting = false; }

    virtual void OnBlobPlaced(std::size_t left) {}
    virtual void OnAllPlaced() {}

private:
    engine::Task DetectRoutine();

    BlobList* _placing = nullptr;
    engine::Ref<engine::RectTransform> _placingTool;
    bool _isDetecting = false;
    bool _isDetectRunning = false;
};

}  // namespace MorviTransform
