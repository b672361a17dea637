#pragma once
// Texture: an RGBA picture made at run time (ad creatives, generated pictures) that a RawImage
// shows. Named textures live in the TextureRegistry so data can refer to them by name.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first, straight alpha
    // Bumped by whoever changes the pixels, so back ends re-upload.
    std::uint64_t version = 0;

    static std::shared_ptr<Texture> Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                          std::uint8_t b, std::uint8_t a = 255);
};

class TextureRegistry {
public:
    static void Register(std::shared_ptr<Texture> texture);  // replaces one of the same name
    static std::shared_ptr<Texture> Find(const std::string& name);
    static void Remove(const std::string& name);
    static void Clear();
};

}  // namespace engine
