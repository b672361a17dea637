/*
 * Passes wipe progress from the sibling DragWithScratchable to the opacity of one picture. The
 * subscription lasts from Awake to OnDestroy.
 */
#include "game/levels/White/Towel.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace MorviLevel::White {

ENGINE_REGISTER_COMPONENT(Towel)

void Towel::Fields(engine::FieldVisitor& v) {
    v.Field("_image", _image);
}

void Towel::Awake() {
    dragWithScratchable = GetComponent<DragWithScratchable>();
    if (dragWithScratchable) dragWithScratchable->OnProccessing.Add(this, &Towel::OnProccessing);
}

void Towel::OnDestroy() {
    if (dragWithScratchable) dragWithScratchable->OnProccessing.Remove(this, &Towel::OnProccessing);
}

void Towel::OnProccessing(float progress) {
    if (!_image) return;
    engine::Color c = _image->color();
    // Only alpha changes; the colour read back keeps its tint. Progress outside the range is
    // clamped, so 1.2 gives 1.
    c.a = std::clamp(progress, 0.0f, 1.0f);
    _image->SetColor(c);
}

}  // namespace MorviLevel::White
