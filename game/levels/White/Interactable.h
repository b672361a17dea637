#pragma once
// MorviLevel::White::Interactable: the White level's touch trigger, InteractableCustom under the
// level's own name (same fields, defaults and behaviour): every frame while the pointer is held,
// each of _interactRects its rectangle overlaps hides with it (by default) and OnInteract is
// raised.

#include "game/core/drag/InteractableCustom.h"

namespace MorviLevel::White {

class Interactable : public InteractableCustom {
    ENGINE_COMPONENT(Interactable, "MorviLevel.White.Interactable")
};

}  // namespace MorviLevel::White
