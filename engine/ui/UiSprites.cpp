#include "engine/ui/UiSprites.h"

#include "engine/assets/Assets.h"

namespace engine {

namespace {
UiSprites::Lookup& Installed() {
    static UiSprites::Lookup lookup;
    return lookup;
}
}  // namespace

void UiSprites::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::optional<UiSpriteInfo> UiSprites::Find(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (auto& l = Installed()) return l(name);
    const SpriteInfo* s = Assets::Sprite(name);
    if (!s) return std::nullopt;
    return UiSpriteInfo{s->size, s->color, s->filePath};
}

}  // namespace engine
