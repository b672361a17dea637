#include "engine/ui/UiSprites.h"

#include "engine/assets/Assets.h"
#include "engine/base/StaticReset.h"

namespace engine {

namespace {
UiSprites::Lookup& Installed() {
    static UiSprites::Lookup lookup;
    return lookup;
}
// A lookup installed by a test or tool does not outlive a world reset.
StaticResetRegistrar resetLookup([] { Installed() = nullptr; });
}  // namespace

void UiSprites::SetLookup(Lookup lookup) {
    Installed() = std::move(lookup);
}

std::optional<UiSpriteInfo> UiSprites::Find(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (auto& l = Installed()) return l(name);
    const SpriteInfo* s = Assets::Sprite(name);
    if (!s) return std::nullopt;
    return UiSpriteInfo{s->size, s->color, s->filePath};
}

}  // namespace engine
