#pragma once
// MorviTransform::BlobList: the blob step's list. A blob (a soap place: a picture scaled from
// nothing to full when it is placed, back to nothing when it is washed away) is taken one per hit,
// the first in list order whose picture the tool's rectangle overlaps. A level's placing step and
// its removing step hold the same blobs, so the water washes away what the soap put on.
//
//   Take(tool, list, scale)   the first blob under the tool is tweened to `scale` (in 0.2 s) and
//                             leaves the list; false when none is under it. A blob type has
//                             RectSoap() (its picture's rectangle) and SetScale(value, seconds).
//   Percent(max, left)        the progress bar's fill for a placing step: (max - left) / max x 100.
//
// A list that is empty from the start never completes its step; the template holds at least one.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/dragface/DragInterfaceStep.h"

namespace MorviTransform {

class BlobList {
public:
    static constexpr float kScaleTime = 0.2f;

    template <class Blob>
    static bool Take(const engine::RectTransform* tool, std::vector<engine::Ref<Blob>>& list, float scale) {
        const int hit = DragInterfaceStep::FirstHit(
            tool, list, [](const engine::Ref<Blob>& b) { return b ? b->RectSoap() : nullptr; });
        if (hit < 0) return false;
        list[static_cast<std::size_t>(hit)]->SetScale(scale, kScaleTime);
        list.erase(list.begin() + hit);
        return true;
    }

    static float Percent(int max, std::size_t left) {
        if (max <= 0) return 0;
        return static_cast<float>(max - static_cast<int>(left)) / static_cast<float>(max) * 100.0f;
    }
};

}  // namespace MorviTransform
