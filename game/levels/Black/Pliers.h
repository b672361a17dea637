#pragma once
// MorviTransform::Black::Pliers: the pliers of the Black level's first step, pulling the six
// tentacles in their order (the sequenced-hits shape: "plier1".."plier6", each followed by the
// idle loop "idle2".."idle7"; OnDoneStep after the sixth).

#include "game/core/companion/SequencedHits.h"

namespace MorviTransform::Black {

class Pliers : public SequencedHits {
    ENGINE_COMPONENT(Pliers, "MorviTransform.Black.Pliers")
};

}  // namespace MorviTransform::Black
