#include "engine/render/PictureFileCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/ImageCache.h"

namespace engine::render {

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
            const int w = std::max(1, static_cast<int>(std::ceil(s->size.x)));
            const int h = std::max(1, static_cast<int>(std::ceil(s->size.y)));
            img = LoadSvg(s->filePath, w, h);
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
