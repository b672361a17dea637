#include "engine/render/PictureFileCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/ImageCache.h"

namespace engine::render {

namespace {
constexpr float kCheckSide = 32;
}  // namespace

int CheckPictureFiles(std::ostream& out) {
    int faults = 0;
    for (const std::string& name : Assets::SpriteNames()) {
        const SpriteInfo* s = Assets::Sprite(name);
        if (!s || s->filePath.empty()) continue;
        std::error_code ec;
        // A missing file is the catalogue's own fault, reported by its loader.
        if (!std::filesystem::is_regular_file(s->filePath, ec)) continue;
        std::shared_ptr<RgbaImage> img;
        if (ImageCache::IsSvg(s->filePath)) {
            // Whether the file reads as a picture does not depend on the size it is drawn at: a
            // small raster (at most kCheckSide on its longer side) reads the whole file and takes
            // a fraction of the time of one at the catalogue's size.
            float w = std::max(1.0f, s->size.x), h = std::max(1.0f, s->size.y);
            const float scale = std::min(1.0f, kCheckSide / std::max(w, h));
            img = LoadSvg(s->filePath, std::max(1, static_cast<int>(std::ceil(w * scale))),
                          std::max(1, static_cast<int>(std::ceil(h * scale))));
        } else {
            img = LoadPng(s->filePath);
        }
        if (img && img->width > 0 && img->height > 0) continue;
        out << "sprites.json: sprite '" << name << "': file '" << s->file
            << "' cannot be read as a picture\n";
        ++faults;
    }
    return faults;
}

}  // namespace engine::render
