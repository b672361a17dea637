/*
 * Turns a rubbing tool's progress into the opacity of an image. Start subscribes both callbacks,
 * and both write the colour through SetAlpha.
 */
#include "game/levels/Blue/Towel.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Blue {

ENGINE_REGISTER_COMPONENT(Towel)

void Towel::Fields(engine::FieldVisitor& v) {
    v.Field("_waterInTowel", _waterInTowel);
    v.Field("_characterBlue", _characterBlue);
    v.Field("_dragWithScratch", _dragWithScratch);
}

void Towel::Start() {
    if (!_dragWithScratch) return;
    _dragWithScratch->OnProccessing.Add(this, &Towel::OnProgress);
    _dragWithScratch->OnScratchComplete.AddListener(this, &Towel::OnScratchComplete);
}

void Towel::SetAlpha(float alpha) {
    if (!_waterInTowel) return;
    engine::Color c = _waterInTowel->color();
    // The tint read back is kept and only alpha changes; 1.2 is stored as 1.
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    _waterInTowel->SetColor(c);
}

void Towel::OnProgress(float progress) {
    SetAlpha(progress);
}

void Towel::OnScratchComplete() {
    SpineHelper::SpineHelper::SetAnimation(_characterBlue.Get(), "idle2", true);
    // Forces full opacity whatever the last progress report was, so a last value of 0.93 does not
    // remain.
    SetAlpha(1);
}

}  // namespace MorviTransform::Blue
