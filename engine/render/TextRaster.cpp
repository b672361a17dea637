/*
 * Turns strings into 8-bit coverage bitmaps with SDL_ttf and positions them inside a quad. Place
 * scales the font size to pixels, gets the bitmap from Render and lines it up by the two halves of
 * the TextAlign value. Render loads the library and finds the font file on first use, then answers
 * from a cache keyed by text, size, wrap width and horizontal alignment. Fonts and cache sit in
 * one shared state behind one mutex, which Render, FontPath and ClearCache take, so the helpers
 * they call run under it and must not lock it again.
 */
#include "engine/render/TextRaster.h"

#include <cmath>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SdlLibrary.h"

namespace engine::render {

HAlign HorizontalOf(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return HAlign::Left;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return HAlign::Right;
        default:
            return HAlign::Centre;
    }
}

VAlign VerticalOf(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return VAlign::Top;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return VAlign::Bottom;
        default:
            return VAlign::Middle;
    }
}

namespace {

struct Fonts {
    bool tried = false;
    bool ok = false;
    std::string path;
    std::map<int, TTF_Font*> bySize;
    std::map<std::tuple<std::string, int, int, int>, std::shared_ptr<const Coverage>> cache;
};

Fonts& F() {
    static Fonts f;
    return f;
}

// tried is set before any work, so a failure is logged once and later calls just return false,
// even if a font is installed meanwhile.
bool EnsureTtf() {
    auto& f = F();
    if (f.tried) return f.ok;
    f.tried = true;
    std::string why;
    const SdlLibrary* sdl = SdlLibrary::Get(&why);
    const FontLibrary* ttf = sdl ? FontLibrary::Get(&why) : nullptr;
    if (!ttf) {
        Log::Errorf("Text: {}; texts are not drawn", why);
        return false;
    }
    if (!ttf->WasInit() && ttf->Init() != 0) {
        Log::Errorf("Text: TTF_Init failed: {}", sdl->GetError());
        return false;
    }
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                "/usr/local/share/fonts/DejaVuSans.ttf"};
    for (const char* c : candidates) {
        // The error_code overload does not throw on a file system error but returns false, so the
        // next candidate is tried.
        std::error_code ec;
        if (std::filesystem::exists(c, ec)) {
            f.path = c;
            break;
        }
    }
    if (f.path.empty()) {
        Log::Error("Text: DejaVu Sans not found (install fonts-dejavu-core); texts are not drawn");
        return false;
    }
    f.ok = true;
    return true;
}

// A failed open is stored as null too, so its error is logged once per size and the open is not
// repeated.
TTF_Font* FontOf(int size) {
    auto& f = F();
    auto it = f.bySize.find(size);
    if (it != f.bySize.end()) return it->second;
    TTF_Font* font = FontLibrary::Get()->OpenFont(f.path.c_str(), size);
    if (!font) Log::Errorf("Text: cannot open {} at {} px: {}", f.path, size, SdlLibrary::Get()->GetError());
    f.bySize[size] = font;
    return font;
}

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::shared_ptr<const Coverage> TextRaster::Render(const std::string& text, int pixelSize, int wrapWidth,
                                                   HAlign align) {
    if (text.empty() || pixelSize < 1) return nullptr;
    std::lock_guard lock(Mutex());
    if (!EnsureTtf()) return nullptr;
    // Clamping before the key is built lets sizes 600 and 512 share one cache entry.
    if (pixelSize > 512) pixelSize = 512;
    if (wrapWidth < 0) wrapWidth = 0;
    auto key = std::make_tuple(text, pixelSize, wrapWidth, static_cast<int>(align));
    auto& f = F();
    if (auto it = f.cache.find(key); it != f.cache.end()) return it->second;
    TTF_Font* font = FontOf(pixelSize);
    if (!font) return nullptr;
    const FontLibrary* ttf = FontLibrary::Get();
    // Alignment is a setting of the font object, which all alignments of this size share, so it is
    // set again before each render.
    ttf->SetFontWrappedAlign(font, align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s =
        ttf->RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    std::shared_ptr<Coverage> cov;
    if (s) {
        const SdlLibrary& sdl = *SdlLibrary::Get();  // opened with the fonts
        SDL_Surface* conv = sdl.ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        sdl.FreeSurface(s);
        if (conv) {
            cov = std::make_shared<Coverage>();
            cov->width = conv->w;
            cov->height = conv->h;
            cov->alpha.resize(static_cast<std::size_t>(conv->w) * conv->h);
            sdl.LockSurface(conv);
            for (int y = 0; y < conv->h; ++y) {
                // Rows are found through pitch because SDL may pad them beyond width * 4 bytes.
                // RGBA32 fixes the byte order in memory on any endianness, so byte 3 of a pixel is
                // its alpha.
                auto* row = static_cast<const std::uint8_t*>(conv->pixels) +
                            static_cast<std::ptrdiff_t>(y) * conv->pitch;
                for (int x = 0; x < conv->w; ++x)
                    cov->alpha[static_cast<std::size_t>(y) * conv->w + x] = row[x * 4 + 3];
            }
            sdl.UnlockSurface(conv);
            sdl.FreeSurface(conv);
        }
    }
    // Bitmaps that callers still hold survive the clearing through their shared_ptr. A failed
    // render is stored as null and stays so until the cache is cleared.
    if (f.cache.size() > 2048) f.cache.clear();
    f.cache[key] = cov;
    return cov;
}

// The reference stays usable after the unlock because path is written only during the single
// EnsureTtf attempt.
const std::string& TextRaster::FontPath() {
    std::lock_guard lock(Mutex());
    EnsureTtf();
    return F().path;
}

void TextRaster::ClearCache() {
    std::lock_guard lock(Mutex());
    F().cache.clear();
}

TextPlacement TextRaster::Place(const std::string& text, float fontSize, TextAlign align, float pixelScale,
                                Vector2 bl, Vector2 tl, Vector2 br) {
    TextPlacement out;
    Vector2 u = br - bl, v = tl - bl;
    float wpx = u.Length(), hpx = v.Length();
    int px = static_cast<int>(std::lround(fontSize * pixelScale));
    auto cov = Render(text, px, wpx >= 1 ? static_cast<int>(wpx) : 0, HorizontalOf(align));
    if (!cov || cov->width <= 0 || cov->height <= 0) return out;
    // A side of length zero falls back to the screen axis, which avoids dividing by zero; up is -1
    // because y grows downwards.
    Vector2 eu = wpx > 0 ? u / wpx : Vector2{1, 0};
    Vector2 ev = hpx > 0 ? v / hpx : Vector2{0, -1};
    float cw = static_cast<float>(cov->width), ch = static_cast<float>(cov->height);
    HAlign h = HorizontalOf(align);
    VAlign va = VerticalOf(align);
    float bx = h == HAlign::Left ? 0 : (h == HAlign::Centre ? (wpx - cw) / 2 : wpx - cw);
    float by = va == VAlign::Top ? 0 : (va == VAlign::Middle ? (hpx - ch) / 2 : hpx - ch);
    // Offsets are whole pixels along the quad's axes: a spare width of 5 gives 2.5 when centred
    // and rounds to 3.
    bx = std::round(bx);
    by = std::round(by);
    out.coverage = std::move(cov);
    // by counts down from the top edge while ev points up from the bottom, hence the flip: with
    // hpx 100 and ch 20, Top has by 0 and starts 80 above the bottom, Middle has by 40 and starts
    // 40 above it.
    out.origin = bl + eu * bx + ev * (hpx - by - ch);
    out.u = eu * cw;
    out.v = ev * ch;
    return out;
}

}  // namespace engine::render
