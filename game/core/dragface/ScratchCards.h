#pragma once
// MorviTransform::ScratchCards: the operations the wipe steps apply to their lists of scratch-card
// managers (engine::ScratchManager: a card with an input switch and an erase progress 0..1),
// each element in list order; missing elements are skipped and count 0.
//
//   SetInput(list, on)   every card's input on or off.
//   Sum(list), Mean(list) the summed and the mean progress (the mean of an empty list is 0).
//   FillAndHide(list)     every card filled at once (progress 1) and its object hidden.
//
// The wipe-step test: the step completes when the mean reaches its done value (>=).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace MorviTransform {

class ScratchCards {
public:
    using List = std::vector<engine::Ref<engine::ScratchManager>>;

    static void SetInput(engine::ScratchManager* card, bool on);
    static void SetInput(const List& list, bool on);
    static float Progress(const engine::ScratchManager* card);
    static float Sum(const List& list);
    static float Mean(const List& list);
    static void FillAndHide(engine::ScratchManager* card);
    static void FillAndHide(const List& list);
    static void SetShown(const List& list, bool shown);
};

}  // namespace MorviTransform
