#pragma once
// MorviTransform::Creamy::PencilStep::PencilInfor: one eyebrow of the pencil step, filled in the
// level template: the character's loop once it is drawn, a hint object (not read by the step) and
// the eyebrow's scratch card, drawn by erasing it.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace MorviTransform::Creamy::PencilStep {

struct PencilInfor {
    std::string IdleAnimation;
    engine::Ref<engine::Node> GoTutorial;
    engine::Ref<engine::ScratchManager> ScratchEyebrow;

    void Fields(engine::FieldVisitor& v) {
        v.Field("IdleAnimation", IdleAnimation);
        v.Field("GoTutorial", GoTutorial);
        v.Field("ScratchEyebrow", ScratchEyebrow);
    }
};

}  // namespace MorviTransform::Creamy::PencilStep
