/*
 * Plays "cream" once from Start, then swaps this object for the spoon when the animation
 * completes.
 */
#include "game/levels/Pink/Spoon.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviLevel::Pink {

ENGINE_REGISTER_COMPONENT(Spoon)

using Spine = SpineHelper::SpineHelper;

void Spoon::Fields(engine::FieldVisitor& v) {
    v.Field("_animation", _animation);
    v.Field("_spoon", _spoon);
}

void Spoon::Start() {
    engine::TrackEntry entry =
        _animation ? Spine::SetAnimation(_animation.Get(), "cream", false) : engine::TrackEntry();
    // An empty entry, from an unset _animation or a failed start, would never report completion,
    // so the swap is made right away and the spoon still appears.
    if (!entry) {
        engine::Log::Error("Spoon: no \"cream\" animation to play on " + Path() +
                           "; the spoon shows at once");
        ShowSpoon();
        return;
    }
    Spine::OnComplete(
        entry, [this] { ShowSpoon(); }, this);
}

void Spoon::ShowSpoon() {
    if (_spoon) _spoon->SetActive(true);
    GetNode().SetActive(false);
}

}  // namespace MorviLevel::Pink
