#pragma once
// MorviTransform::Robot::WeldingStep::WelingInfor: one seam of the welding step, filled in the
// level template: its scratch card (ScratchManager), where the tool's head counts as on the seam
// (RectFX), its hint (GOTutorial) and the character's loops while the seam is current, with the
// head off it (IdleAnimation) and on it (WeldingAnimation).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace MorviTransform::Robot::WeldingStep {

struct WelingInfor {
    engine::Ref<engine::ScratchManager> ScratchManager;
    engine::Ref<engine::RectTransform> RectFX;
    engine::Ref<engine::Node> GOTutorial;
    std::string IdleAnimation;
    std::string WeldingAnimation;

    void Fields(engine::FieldVisitor& v) {
        v.Field("ScratchManager", ScratchManager);
        v.Field("RectFX", RectFX);
        v.Field("GOTutorial", GOTutorial);
        v.Field("IdleAnimation", IdleAnimation);
        v.Field("WeldingAnimation", WeldingAnimation);
    }
};

}  // namespace MorviTransform::Robot::WeldingStep
