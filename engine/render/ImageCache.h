#pragma once
// Pictures read from PNG files (SDL2_image) as RGBA, cached by path, shared by both back ends;
// and writing RGBA buffers as PNG.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, top row first, straight alpha
};

class ImageCache {
public:
    // Null (logged once per path) when the file is missing or not a picture.
    static std::shared_ptr<const RgbaImage> Get(const std::string& path);
    static void Clear();
};

// Writes an RGBA buffer (top row first) as a PNG file. False (logged) on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// Reads a PNG into RGBA; null on failure.
std::shared_ptr<RgbaImage> LoadPng(const std::string& path);

}  // namespace engine::render
