#pragma once
// Pictures read from PNG or SVG files (SDL2_image) as RGBA, cached, shared by both back ends; and
// writing RGBA buffers as PNG.
//
// An SVG is rasterised at the size it is drawn: GetSized rounds the pixel size up to a step of
// about an eighth of itself (at least 8 px), so a tweened scale re-rasterises a few times rather
// than every frame, and keeps the pictures of recently used sizes. A PNG is read once at its own
// size whatever size is asked for.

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
    // The picture for drawing at wPx x hPx pixels: an SVG rasterised at that size (rounded up to
    // its step), a PNG at its own size. Null (logged once per path) when unreadable.
    static std::shared_ptr<const RgbaImage> GetSized(const std::string& path, float wPx, float hPx);
    // An SVG wanted at wPx x hPx pixels (as GetSized takes it).
    struct SvgWant {
        std::string path;
        float wPx = 0, hPx = 0;
    };
    // Rasterises the wanted SVGs not yet held, side by side on worker threads, so a frame that shows
    // many new pictures (a level's first) waits for the slowest of them rather than for all in turn.
    // The pictures and the cache's state come out as GetSized would make them one after another, in
    // the list's order; one that cannot be read is left for GetSized to report.
    static void Prefetch(const std::vector<SvgWant>& wanted);
    // Whether the path names an SVG file (by its extension).
    static bool IsSvg(const std::string& path);
    // The pixel size an SVG drawn at `px` is rasterised at (1..4096).
    static int SvgStep(float px);
    // Rasterised SVG pictures held (all sizes), and their pixels' bytes.
    static std::size_t SvgCount();
    static std::size_t SvgBytes();
    // A scene's own pictures: SvgMark() when the scene (a level) starts, DropSvgsMadeSince(mark)
    // when it is left frees every picture rasterised since, at whatever size; those rasterised
    // before (the lobby's, the game screens') stay. Returns the bytes freed.
    static std::uint64_t SvgMark();
    static std::size_t DropSvgsMadeSince(std::uint64_t mark);
    static void Clear();
};

// Writes an RGBA buffer (top row first) as a PNG file. False (logged) on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// Reads a PNG into RGBA; null on failure.
std::shared_ptr<RgbaImage> LoadPng(const std::string& path);
// Rasterises an SVG file at w x h pixels into RGBA; null on failure (ImageCache logs why). A
// picture past the bounds of SvgBounds.h is refused unrasterised.
std::shared_ptr<RgbaImage> LoadSvg(const std::string& path, int w, int h);
// The same for SVG text held in memory.
std::shared_ptr<RgbaImage> RasteriseSvg(const std::string& text, int w, int h);

}  // namespace engine::render
