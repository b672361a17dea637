#pragma once
// MorviTransform::Navi::BlowtorchStep::ThornScratchInfor: one group of thorns of the blowtorch
// step, filled in the level template: the group's area (RectDetect) and its scratch cards.
// SetInputEnable switches every card's input, GetProgress is the mean of the cards' progress,
// SetActive shows or hides every card's object.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/dragface/ScratchCards.h"

namespace MorviTransform::Navi::BlowtorchStep {

struct ThornScratchInfor {
    engine::Ref<engine::RectTransform> RectDetect;
    std::vector<engine::Ref<engine::ScratchManager>> ScratchThornsList;

    void SetInputEnable(bool on) const { ScratchCards::SetInput(ScratchThornsList, on); }
    float GetProgress() const { return ScratchCards::Mean(ScratchThornsList); }
    void SetActive(bool on) const { ScratchCards::SetShown(ScratchThornsList, on); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("RectDetect", RectDetect);
        v.Field("ScratchThornsList", ScratchThornsList);
    }
};

}  // namespace MorviTransform::Navi::BlowtorchStep
