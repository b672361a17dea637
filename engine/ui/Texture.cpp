#include "engine/ui/Texture.h"

#include <algorithm>
#include <cstring>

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
    const std::size_t bytes = static_cast<std::size_t>(t->width) * t->height * 4;
    if (bytes == 0) return t;
    // One pixel, then the filled part copied onto the rest, doubling each time: a full-screen
    // creative costs a few block copies instead of a loop over every byte.
    t->rgba.resize(bytes);
    std::uint8_t* p = t->rgba.data();
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    for (std::size_t done = 4; done < bytes; done *= 2)
        std::memcpy(p + done, p, std::min(done, bytes - done));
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
