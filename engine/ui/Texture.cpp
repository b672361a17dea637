#include "engine/ui/Texture.h"

#include "engine/base/StaticReset.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Texture>>& Table() {
    static std::map<std::string, std::shared_ptr<Texture>> t;
    return t;
}
StaticResetRegistrar resetTextures([] { Table().clear(); });
}  // namespace

std::shared_ptr<Texture> Texture::Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                        std::uint8_t b, std::uint8_t a) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = w > 0 ? w : 0;
    t->height = h > 0 ? h : 0;
    t->rgba.resize(static_cast<std::size_t>(t->width) * t->height * 4);
    for (std::size_t i = 0; i < t->rgba.size(); i += 4) {
        t->rgba[i] = r;
        t->rgba[i + 1] = g;
        t->rgba[i + 2] = b;
        t->rgba[i + 3] = a;
    }
    return t;
}

void TextureRegistry::Register(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    Table()[texture->name] = std::move(texture);
}

std::shared_ptr<Texture> TextureRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void TextureRegistry::Remove(const std::string& name) {
    Table().erase(name);
}
void TextureRegistry::Clear() {
    Table().clear();
}

}  // namespace engine
