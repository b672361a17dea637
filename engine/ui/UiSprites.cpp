#include "engine/ui/UiSprites.h"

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
    return std::nullopt;
}

}  // namespace engine
