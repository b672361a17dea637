#include "engine/render/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace engine::render {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::shared_ptr<const RgbaImage>>& Cache() {
    static std::map<std::string, std::shared_ptr<const RgbaImage>> c;
    return c;
}
}  // namespace

std::shared_ptr<RgbaImage> LoadPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return nullptr;
    auto img = std::make_shared<RgbaImage>();
    img->width = conv->w;
    img->height = conv->h;
    img->pixels.resize(static_cast<std::size_t>(conv->w) * conv->h * 4);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(img->pixels.data() + static_cast<std::size_t>(y) * conv->w * 4,
                    static_cast<const std::uint8_t*>(conv->pixels) + static_cast<std::ptrdiff_t>(y) * conv->pitch,
                    static_cast<std::size_t>(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

std::shared_ptr<const RgbaImage> ImageCache::Get(const std::string& path) {
    if (path.empty()) return nullptr;
    std::lock_guard lock(Mutex());
    auto& c = Cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto img = LoadPng(path);
    if (!img) Log::Errorf("Picture '{}' could not be read: {}", path, IMG_GetError());
    c[path] = img;
    return img;
}

void ImageCache::Clear() {
    std::lock_guard lock(Mutex());
    Cache().clear();
}

bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Errorf("SavePng '{}': bad picture size {}x{}", path, width, height);
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Errorf("SavePng '{}': {}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Errorf("SavePng '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::render
