/*
 * Turns picture files into RGBA buffers and keeps them in two process-wide caches behind one
 * mutex: pictures by path, and rasterised SVGs by path and stepped size under a byte budget.
 * GetSized sends SVG paths through LoadSvg and RasteriseSvg, and other paths to Get and LoadPng;
 * both routes end in FromSurface. The loaders take no cache lock, which lets Prefetch run them on
 * workers while its caller holds the mutex. They leave the reason for a failure in the
 * thread-local tWhy, to be read on the same thread before another load.
 */
#include "engine/render/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "engine/assets/SvgBounds.h"
#include "engine/base/Log.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SdlLibrary.h"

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

// Rasterised SVGs by (path, width, height), with the use counter of their last request; the least
// recently used go when the held pixels pass the budget.
struct SvgEntry {
    std::shared_ptr<const RgbaImage> image;
    std::uint64_t lastUse = 0;
    std::uint64_t made = 0;  // the cache's count of rasterisations when this one was made
};
using SvgKey = std::tuple<std::string, int, int>;
struct SvgCache {
    std::map<SvgKey, SvgEntry> entries;
    std::set<std::string> failed;  // logged once
    std::uint64_t uses = 0;
    std::uint64_t made = 0;
    std::size_t bytes = 0;
};
SvgCache& Svgs() {
    static SvgCache c;
    return c;
}
// 192 MiB of pixels: a 1024 x 1024 raster takes 4 MiB, so 48 of those fit.
constexpr std::size_t kSvgBudgetBytes = std::size_t{192} << 20;

// Call with the mutex held. A new entry carries the highest lastUse and one entry is always kept,
// so the picture just added survives even when it alone passes the budget. Eviction drops only the
// cache's reference; a caller still holding the picture keeps its pixels alive.
void TrimSvgs(SvgCache& c) {
    while (c.bytes > kSvgBudgetBytes && c.entries.size() > 1) {
        auto oldest = std::min_element(c.entries.begin(), c.entries.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.image) c.bytes -= oldest->second.image->pixels.size();
        c.entries.erase(oldest);
    }
}

// Why the last picture of this thread could not be read or written.
thread_local std::string tWhy;

// What SDL says went wrong in the call just made.
void FailedInSdl(const SdlLibrary& sdl) {
    tWhy = sdl.GetError();
}

// SDL and SDL_image, opened at the first picture read or written; null (tWhy says why) without
// them.
struct Libraries {
    const SdlLibrary* sdl;
    const ImageLibrary* image;
};
bool Open(Libraries& l) {
    l.sdl = SdlLibrary::Get(&tWhy);
    l.image = l.sdl ? ImageLibrary::Get(&tWhy) : nullptr;
    return l.image != nullptr;
}

// Takes over the surface and frees it on every path. A null surface is accepted, so a loader's
// result can be passed straight in.
std::shared_ptr<RgbaImage> FromSurface(const SdlLibrary& sdl, SDL_Surface* s) {
    if (!s) {
        FailedInSdl(sdl);
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, the layout RgbaImage
    // holds.
    SDL_Surface* conv = sdl.ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    sdl.FreeSurface(s);
    if (!conv) {
        FailedInSdl(sdl);
        return nullptr;
    }
    auto img = std::make_shared<RgbaImage>();
    img->width = conv->w;
    img->height = conv->h;
    img->pixels.resize(static_cast<std::size_t>(conv->w) * conv->h * 4);
    sdl.LockSurface(conv);
    // Copied row by row because a surface's pitch may be wider than width * 4, while the target
    // rows are packed tightly.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(
            img->pixels.data() + static_cast<std::size_t>(y) * conv->w * 4,
            static_cast<const std::uint8_t*>(conv->pixels) + static_cast<std::ptrdiff_t>(y) * conv->pitch,
            static_cast<std::size_t>(conv->w) * 4);
    sdl.UnlockSurface(conv);
    sdl.FreeSurface(conv);
    return img;
}
}  // namespace

std::shared_ptr<RgbaImage> LoadPng(const std::string& path) {
    Libraries lib;
    return Open(lib) ? FromSurface(*lib.sdl, lib.image->Load(path.c_str())) : nullptr;
}

std::shared_ptr<RgbaImage> LoadSvg(const std::string& path, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // A picture past the bounds is never rasterised (it would block the frame): it draws as an
    // unreadable one.
    const SvgLimits limits;
    std::error_code ec;
    // On an error file_size returns the largest value, so ec is tested first; the open below then
    // reports the unreadable file.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > limits.bytes) {
        tWhy = "too large to draw: " + std::to_string(size) + " bytes (at most " +
               std::to_string(limits.bytes) + ")";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        tWhy = "the file cannot be opened";
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return RasteriseSvg(ss.str(), w, h);
}

std::shared_ptr<RgbaImage> RasteriseSvg(const std::string& text, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (std::string fault = SvgBoundsFault(text); !fault.empty()) {
        tWhy = "too complex to draw: " + fault;
        return nullptr;
    }
    Libraries lib;
    if (!Open(lib)) return nullptr;
    // The stream reads the text in place without copying it, so the text must outlive rw.
    SDL_RWops* rw = lib.sdl->RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        FailedInSdl(*lib.sdl);
        return nullptr;
    }
    SDL_Surface* s = lib.image->LoadSizedSVG_RW(rw, w, h);
    if (!s) FailedInSdl(*lib.sdl);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not a surface
    // came back.
    lib.sdl->RWclose(rw);
    return FromSurface(*lib.sdl, s);
}

bool ImageCache::IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // tolower is undefined for negative values, hence the unsigned char: a path may hold bytes
    // above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// The step is an eighth of the largest power of two within the size, but at least 8: 100 px gives
// step 8 and 104, 300 px gives step 32 and 320. Sizes below 1, and NaN, which fails the first
// test, give 1.
int ImageCache::SvgStep(float px) {
    if (!(px >= 1)) return 1;
    if (px >= 4096) return 4096;
    // The small allowance keeps float noise from costing a whole step: 104.0005 stays at 104
    // instead of going to 112.
    int n = static_cast<int>(std::ceil(px - 1e-3f));
    int pow2 = 1;
    while (pow2 * 2 <= n) pow2 *= 2;
    int step = std::max(8, pow2 / 8);
    return std::min(4096, (n + step - 1) / step * step);
}

std::shared_ptr<const RgbaImage> ImageCache::GetSized(const std::string& path, float wPx, float hPx) {
    // Handed over before the lock is taken: Get locks the same non-recursive mutex and would
    // deadlock further down.
    if (!IsSvg(path)) return Get(path);
    // The sign is dropped, so a mirrored picture shares the raster of the upright one.
    int w = SvgStep(std::fabs(wPx)), h = SvgStep(std::fabs(hPx));
    std::lock_guard lock(Mutex());
    SvgCache& c = Svgs();
    SvgKey key{path, w, h};
    if (auto it = c.entries.find(key); it != c.entries.end()) {
        it->second.lastUse = ++c.uses;
        return it->second.image;
    }
    // Failure is kept by path, not by size: one failed size refuses the path at every size not
    // already held, until Clear.
    if (c.failed.count(path)) return nullptr;
    auto img = LoadSvg(path, w, h);
    if (!img || img->width <= 0 || img->height <= 0) {
        Log::Errorf("Picture '{}' could not be read: {}", path, tWhy);
        c.failed.insert(path);
        return nullptr;
    }
    c.bytes += img->pixels.size();
    c.entries[key] = SvgEntry{img, ++c.uses, ++c.made};
    TrimSvgs(c);
    return img;
}

void ImageCache::Prefetch(const std::vector<SvgWant>& wanted) {
    // Held until the end, so other users of the cache wait for the whole batch. The workers must
    // therefore never call anything that takes this mutex.
    std::lock_guard lock(Mutex());
    SvgCache& c = Svgs();
    std::vector<SvgKey> missing;
    for (const SvgWant& want : wanted) {
        if (!IsSvg(want.path) || c.failed.count(want.path)) continue;
        SvgKey key{want.path, SvgStep(std::fabs(want.wPx)), SvgStep(std::fabs(want.hPx))};
        // Compared after stepping: wants of 100 and 103 px both become 104 and are rasterised
        // once.
        if (c.entries.count(key) || std::find(missing.begin(), missing.end(), key) != missing.end()) continue;
        missing.push_back(std::move(key));
    }
    // One picture gains nothing from a worker; the draw rasterises it as it goes. The picture
    // library is bound here, on the caller's thread, before any worker uses it.
    if (missing.size() < 2) return;
    if (Libraries libs; !Open(libs)) return;
    std::vector<std::shared_ptr<RgbaImage>> made(missing.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to exactly one thread, and a thread writes only the
        // slot of its index, so the results need no lock.
        for (std::size_t i = next++; i < missing.size(); i = next++) {
            const auto& [path, w, h] = missing[i];
            made[i] = LoadSvg(path, w, h);  // touches no shared state; a failure's reason is its own
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the floor of 2 still leaves one
    // helper.
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    // The caller works too, so it is left out of the count: 20 pictures on 4 cores start min(19,
    // 3, 7) = 3 helpers.
    const std::size_t helpers = std::min<std::size_t>({missing.size() - 1, cores - 1, 7});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // The slots may be read only after every join, which also makes the workers' writes visible
    // here.
    for (std::thread& t : threads) t.join();
    // Entered in list order whatever order the threads finished in, so later pictures count as
    // more recently used and trimming takes earlier ones first.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const std::shared_ptr<RgbaImage>& img = made[i];
        if (!img || img->width <= 0 || img->height <= 0) continue;  // GetSized tries again and logs why
        c.bytes += img->pixels.size();
        c.entries[missing[i]] = SvgEntry{img, ++c.uses, ++c.made};
        TrimSvgs(c);
    }
}

std::size_t ImageCache::SvgCount() {
    std::lock_guard lock(Mutex());
    return Svgs().entries.size();
}

std::size_t ImageCache::SvgBytes() {
    std::lock_guard lock(Mutex());
    return Svgs().bytes;
}

std::uint64_t ImageCache::SvgMark() {
    std::lock_guard lock(Mutex());
    return Svgs().made;
}

// Goes by when a raster was made, not when it was last used: with mark 5, entries made as 6 and 7
// go, while entry 3 stays even if it was drawn since. A picture evicted and rasterised again after
// the mark counts as new.
std::size_t ImageCache::DropSvgsMadeSince(std::uint64_t mark) {
    std::lock_guard lock(Mutex());
    SvgCache& c = Svgs();
    std::size_t freed = 0;
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        if (it->second.made > mark) {
            if (it->second.image) freed += it->second.image->pixels.size();
            it = c.entries.erase(it);
        } else {
            ++it;
        }
    }
    c.bytes -= freed;
    return freed;
}

std::shared_ptr<const RgbaImage> ImageCache::Get(const std::string& path) {
    if (path.empty()) return nullptr;
    std::lock_guard lock(Mutex());
    auto& c = Cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto img = LoadPng(path);
    if (!img) Log::Errorf("Picture '{}' could not be read: {}", path, tWhy);
    // A null result is stored as well, so a missing file is neither read nor logged again until
    // Clear. Nothing here is trimmed by budget.
    c[path] = img;
    return img;
}

void ImageCache::Clear() {
    std::lock_guard lock(Mutex());
    Cache().clear();
    // Also forgets the failed paths, so they are tried again, and restarts the counters at zero: a
    // mark taken earlier no longer applies.
    Svgs() = SvgCache{};
}

bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Errorf("SavePng '{}': bad picture size {}x{}", path, width, height);
        return false;
    }
    Libraries lib;
    if (!Open(lib)) {
        Log::Errorf("SavePng '{}': {}", path, tWhy);
        return false;
    }
    // The surface borrows the caller's buffer rather than copying it, so rgba must stay unchanged
    // until FreeSurface. The const_cast only satisfies SDL's signature.
    SDL_Surface* s = lib.sdl->CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Errorf("SavePng '{}': {}", path, lib.sdl->GetError());
        return false;
    }
    const int rc = lib.image->SavePNG(s, path.c_str());
    if (rc != 0) Log::Errorf("SavePng '{}': {}", path, lib.sdl->GetError());
    lib.sdl->FreeSurface(s);
    if (rc != 0) return false;
    return true;
}

}  // namespace engine::render
