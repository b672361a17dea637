#pragma once
// MorviTransform::Grey::SoapStep::Soap: one soap blob of the Grey level (the frame's Blob under
// the Grey type name). The soap step places it (scale 1 in 0.2 s) and the water step washes it
// away (scale 0): both steps hold the same blobs.

#include "game/core/dragface/Blob.h"

namespace MorviTransform::Grey::SoapStep {

class Soap : public MorviTransform::Blob {
    ENGINE_COMPONENT(Soap, "MorviTransform.Grey.SoapStep.Soap")
};

}  // namespace MorviTransform::Grey::SoapStep
