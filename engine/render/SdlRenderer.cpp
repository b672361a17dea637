/*
 * Turns a DrawList into batches of SDL triangles. Render walks the items in order; each draw
 * method first obtains a texture, then calls Use to select it with the clip, then AddFan to queue
 * vertices, and Flush submits what is queued. That order is needed because obtaining a texture may
 * itself flush the batch and start the shared atlas over, which makes earlier atlas coordinates
 * stale. Pictures that the atlas does not take get a texture of their own in caches aged by the
 * frame counter.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/UiSprites.h"

namespace engine::render {

namespace {
// Clamping comes before rounding, so 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded
// to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Destroys textures unused for more than keepFrames frames: with keepFrames 1 at frame 10, one
// last used in frame 9 stays and one from frame 8 goes. Call it while no vertices are queued,
// since a batch holds a bare texture pointer.
template <class Map>
void Evict(const SdlLibrary& sdl, Map& m, std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = m.begin(); it != m.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            sdl.DestroyTexture(it->second.tex);
            it = m.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height)
    : _r(renderer), _w(std::max(1, width)), _h(std::max(1, height)), _map(_w, _h) {
    std::string why;
    _sdl = SdlLibrary::Get(&why);
    if (!_sdl) {
        // Only a libSDL2 without a function we call: the renderer came from another SDL.
        Log::Errorf("SDL renderer: {}; nothing is drawn", why);
        _r = nullptr;
        return;
    }
    // This mode applies to geometry drawn without a texture, which is what White leads to when
    // there is no atlas; textures carry their own blend mode.
    _sdl->SetRenderDrawBlendMode(_r, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (_sdl->GetRendererInfo(_r, &info) == 0 && info.name && std::string(info.name) == "software")
        _padTextures = true;
    // The software renderer samples sub-rectangles of a texture a texel off; it keeps one
    // texture per picture.
    _useAtlas = !_padTextures;
}

// Frees the textures but not the renderer, which was passed in. The renderer has to outlive this
// object, because SDL_DestroyRenderer frees its textures too.
SdlRenderer::~SdlRenderer() {
    if (!_sdl) return;
    for (auto* m : {&_images, &_texts, &_runtime})
        for (auto& [k, c] : *m) _sdl->DestroyTexture(c.tex);
    for (auto& [k, c] : _rounded) _sdl->DestroyTexture(c.tex);
    for (auto& [key, c] : _masked) _sdl->DestroyTexture(c.tex);
    if (_atlas) _sdl->DestroyTexture(_atlas);
}

// Creates the atlas on first use. A failure is remembered in _atlasFailed, so the warning is
// logged once and later pictures go straight to their own textures.
bool SdlRenderer::AtlasReady() {
    if (!_useAtlas || _atlasFailed) return false;
    if (!_atlas) {
        _atlas =
            _sdl->CreateTexture(_r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
        if (!_atlas) {
            Log::Warnf("SDL renderer: no {}x{} atlas ({}); one texture per picture", kAtlasSize, kAtlasSize,
                       _sdl->GetError());
            _atlasFailed = true;
            return false;
        }
        _sdl->SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
        _sdl->SetTextureScaleMode(_atlas, SDL_ScaleModeNearest);
        AtlasReset();
    }
    return true;
}

// Forgets the entries and the packing position but leaves the texels, which later pictures
// overwrite. Queued vertices still point at the old places, so flush first.
void SdlRenderer::AtlasReset() {
    _atlasEntries.clear();
    _shelfX = _shelfY = _shelfH = 0;
}

// The pointer is good until the next AtlasReset; callers copy the ref out at once.
const SdlRenderer::AtlasEntry* SdlRenderer::AtlasFind(const AtlasKey& key) {
    auto it = _atlasEntries.find(key);
    return it == _atlasEntries.end() ? nullptr : &it->second;
}

// Packs pictures left to right on shelves, each as high as its tallest picture. The first number
// of a key separates the kinds (0 white block, 1 rounded shapes, 2 texts, 3 images, 4 runtime
// textures), so equal second numbers do not collide. `keep` holds the source alive while its
// address serves as a key. An empty result means the picture was not placed, and the caller falls
// back.
SdlRenderer::TexRef SdlRenderer::AtlasPut(const AtlasKey& key, int w, int h, const std::uint8_t* rgba,
                                          std::shared_ptr<const void> keep) {
    if (const AtlasEntry* e = AtlasFind(key)) return e->ref;
    if (!AtlasReady() || w <= 0 || h <= 0 || w > kAtlasMaxEntry || h > kAtlasMaxEntry) return {};
    int pw = w + 2, ph = h + 2;  // one texel of repeated edge around each picture
    // The first pass may open a new shelf; if that runs past the bottom, the atlas is emptied and
    // the second pass places the picture at its top-left corner.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (_shelfX + pw > kAtlasSize) {
            _shelfY += _shelfH;
            _shelfX = 0;
            _shelfH = 0;
        }
        if (_shelfY + ph <= kAtlasSize) break;
        // Full: draw what is queued, then start the atlas over.
        Flush();
        AtlasReset();
    }
    if (_shelfY + ph > kAtlasSize) return {};
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        // Shifting by one and clamping repeats the edge: for h = 4 the six padded rows read source
        // rows 0, 0, 1, 2, 3, 3. Sampling that strays over the border then meets the picture's own
        // colour, not its neighbour's.
        int sy = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < pw; ++x) {
            int sx = std::clamp(x - 1, 0, w - 1);
            std::memcpy(&padded[(static_cast<std::size_t>(y) * pw + x) * 4],
                        rgba + (static_cast<std::size_t>(sy) * w + sx) * 4, 4);
        }
    }
    SDL_Rect dst{_shelfX, _shelfY, pw, ph};
    _sdl->UpdateTexture(_atlas, &dst, padded.data(), pw * 4);
    const float inv = 1.0f / kAtlasSize;
    // The ref leaves the border out: a picture 4 texels wide at _shelfX 0 spans texels 1 to 5 of
    // the atlas.
    TexRef ref{_atlas, (_shelfX + 1) * inv, (_shelfY + 1) * inv, (_shelfX + 1 + w) * inv,
               (_shelfY + 1 + h) * inv};
    _atlasEntries[key] = {ref, std::move(keep)};
    _shelfX += pw;
    _shelfH = std::max(_shelfH, ph);
    return ref;
}

// Gives plain shapes a texture in the atlas, so they can share a batch with pictures. Both corners
// of the ref are the same point, so whatever texture coordinates AddFan computes, they land on
// white. Without an atlas the ref has no texture, and the geometry is drawn in its vertex colours.
SdlRenderer::TexRef SdlRenderer::White() {
    if (!AtlasReady()) return {};
    static const std::uint8_t white[4 * 4 * 4] = {
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    TexRef r = AtlasPut({0, 0, 0}, 4, 4, white, nullptr);
    // Sample the middle of the block only.
    float cu = (r.u0 + r.u1) / 2, cv = (r.v0 + r.v1) / 2;
    return {r.tex, cu, cv, cu, cv};
}

// Makes a separate texture that the caller must store and later destroy; null when SDL cannot
// create it.
SDL_Texture* SdlRenderer::Upload(int w, int h, const std::uint8_t* rgba) {
    // SDL's software renderer maps texture coordinates 0..1 onto texels 0..w-1 when it draws
    // triangles; with the last column and row repeated once, u maps to texel floor(u * w) as it
    // does everywhere else.
    int tw = _padTextures ? w + 1 : w, th = _padTextures ? h + 1 : h;
    SDL_Texture* t = _sdl->CreateTexture(_r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!t) {
        Log::Errorf("SDL renderer: cannot create a {}x{} texture: {}", w, h, _sdl->GetError());
        return nullptr;
    }
    // With w = 4 a row holds 5 texels, the last a copy of the fourth. The range 0..1 then spans
    // texels 0..4, and u = 0.5 lands on texel 2.
    if (_padTextures) {
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(tw) * th * 4);
        for (int y = 0; y < th; ++y) {
            const std::uint8_t* src = rgba + static_cast<std::size_t>(std::min(y, h - 1)) * w * 4;
            std::uint8_t* dst = padded.data() + static_cast<std::size_t>(y) * tw * 4;
            std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
            std::memcpy(dst + static_cast<std::size_t>(w) * 4, src + static_cast<std::size_t>(w - 1) * 4, 4);
        }
        _sdl->UpdateTexture(t, nullptr, padded.data(), tw * 4);
    } else {
        _sdl->UpdateTexture(t, nullptr, rgba, w * 4);
    }
    _sdl->SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    _sdl->SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

// Keyed by the picture's address in the atlas and in _images alike. Both hold the shared pointer,
// so another picture cannot take over that address while the entry exists. A failed upload leaves
// tex null, and the next call tries again.
SdlRenderer::TexRef SdlRenderer::ImageTexture(const std::shared_ptr<const RgbaImage>& img) {
    if (_useAtlas && img->width <= kAtlasMaxEntry && img->height <= kAtlasMaxEntry) {
        TexRef r = AtlasPut({3, reinterpret_cast<std::uintptr_t>(img.get()), 0}, img->width, img->height,
                            img->pixels.data(), img);
        if (r.tex) return r;
    }
    auto& c = _images[img.get()];
    if (!c.tex) {
        c.tex = Upload(img->width, img->height, img->pixels.data());
        c.keep = img;
    }
    c.lastUsed = _frame;
    return {c.tex};
}

// For small textures the version is part of the atlas key, so changed contents take a new place
// and the old one is unused until the atlas resets. Larger ones have one entry per address, whose
// texture is replaced when the version differs.
SdlRenderer::TexRef SdlRenderer::RuntimeTexture(const std::shared_ptr<const Texture>& t) {
    if (_useAtlas && t->width <= 64 && t->height <= 64) {
        TexRef r = AtlasPut({4, reinterpret_cast<std::uintptr_t>(t.get()), t->version}, t->width, t->height,
                            t->rgba.data(), t);
        if (r.tex) return r;
    }
    auto& c = _runtime[t.get()];
    if (c.tex && c.version != t->version) {
        _sdl->DestroyTexture(c.tex);
        c.tex = nullptr;
    }
    if (!c.tex) {
        c.tex = Upload(t->width, t->height, t->rgba.data());
        c.version = t->version;
        c.keep = t;
    }
    c.lastUsed = _frame;
    return {c.tex};
}

// The texels are white with the coverage as alpha, so the vertex colour tints them and one texture
// serves a text in every colour. Both lookups come before the conversion, which a cached text
// therefore skips.
SdlRenderer::TexRef SdlRenderer::TextTexture(const std::shared_ptr<const Coverage>& cov) {
    AtlasKey key{2, reinterpret_cast<std::uintptr_t>(cov.get()), 0};
    if (const AtlasEntry* e = AtlasFind(key)) return e->ref;
    auto it = _texts.find(cov.get());
    if (it != _texts.end()) {
        it->second.lastUsed = _frame;
        return {it->second.tex};
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(cov->width) * cov->height * 4, 255);
    // Relies on alpha holding no more than width * height values; a longer one would write past
    // the buffer.
    for (std::size_t i = 0; i < cov->alpha.size(); ++i) rgba[i * 4 + 3] = cov->alpha[i];
    if (_useAtlas) {
        TexRef r = AtlasPut(key, cov->width, cov->height, rgba.data(), cov);
        if (r.tex) return r;
    }
    auto& c = _texts[cov.get()];
    c.tex = Upload(cov->width, cov->height, rgba.data());
    c.keep = cov;
    c.lastUsed = _frame;
    return {c.tex};
}

SdlRenderer::TexRef SdlRenderer::RoundedTexture(int w, int h, float radius) {
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    int r10 = static_cast<int>(std::lround(radius * 10));
    // Width sits from bit 40, height from bit 20 and the radius, in tenths of a pixel, below. The
    // clamp to 4096 keeps each size within its field. Radii that round to the same tenth, such as
    // 12.31 and 12.34 (both 123), share the texture made first.
    std::uint64_t key = (static_cast<std::uint64_t>(w) << 40) | (static_cast<std::uint64_t>(h) << 20) |
                        static_cast<std::uint64_t>(r10 & 0xFFFFF);
    if (const AtlasEntry* e = AtlasFind({1, key, 0})) return e->ref;
    // Creates the entry even before it is known whether the atlas will take the shape.
    auto& c = _rounded[key];
    if (!c.tex) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                // Texture rows run top-down; the shape is symmetric, so local y = h - 1 - y is the same test.
                rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] =
                    InsideRounded(x + 0.5f, h - (y + 0.5f), static_cast<float>(w), static_cast<float>(h),
                                  radius)
                        ? 255
                        : 0;
        if (_useAtlas) {
            TexRef r = AtlasPut({1, key, 0}, w, h, rgba.data(), nullptr);
            if (r.tex) {
                // Removes the entry made above, which would otherwise stay without a texture. It
                // leaves c dangling, hence the immediate return.
                _rounded.erase(key);
                return r;
            }
        }
        c.tex = Upload(w, h, rgba.data());
    }
    c.lastUsed = _frame;
    return {c.tex};
}

// Bakes picture, rounded outline and mask into one texture, so the quad is drawn like any other.
// It needs a non-null mask with a cell for every column and row; DrawQuad checks that through
// UsableMask. A null pic means a plain shape, left white for the vertex colour to tint.
SDL_Texture* SdlRenderer::MaskedTexture(const DrawItem& item, const std::uint8_t* pic, int pw, int ph,
                                        bool rounded, float wpx, float hpx, float radius,
                                        std::shared_ptr<const void> source, std::uint64_t sourceVersion) {
    const DrawMask& m = *item.mask;
    // The larger of the two sizes keeps the detail of both: a 64 x 64 mask on a 256 x 128 picture
    // gives 256 x 128.
    int w = std::max(m.width, pw), h = std::max(m.height, ph);
    if (!pic) {
        // Plain or placeholder quads: the picture's detail is the item's pixel size.
        w = std::max(w, static_cast<int>(std::ceil(wpx)));
        h = std::max(h, static_cast<int>(std::ceil(hpx)));
    }
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    // A mask is never written while shared (a scratch card writes a fresh one when its last is
    // still held), so holding it here makes its address a version: a changed mask has a new one.
    const MaskedKey key{
        item.mask.get(), pic ? source.get() : nullptr, pic ? sourceVersion : 0, w, h, rounded, wpx, hpx,
        radius};
    if (auto it = _masked.find(key); it != _masked.end()) {
        it->second.lastUsed = _frame;
        return it->second.tex;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Texel centres as fractions, which pick the nearest source cell whatever the sizes:
            // with w = 4 and pw = 2, x = 2 gives s = 0.625 and source column 1. The min calls
            // below guard against a product that rounds up to the full size.
            float s = (x + 0.5f) / w, tdown = (y + 0.5f) / h;
            std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            float a = 1;
            if (pic) {
                int px = std::min(static_cast<int>(s * pw), pw - 1),
                    py = std::min(static_cast<int>(tdown * ph), ph - 1);
                const std::uint8_t* p = pic + (static_cast<std::size_t>(py) * pw + px) * 4;
                o[0] = p[0];
                o[1] = p[1];
                o[2] = p[2];
                a = p[3] / 255.0f;
            }
            // Texture rows run down while the shape's y runs up, hence 1 - tdown. The test is done
            // in the quad's pixel size, so the corners keep their radius at any texture size.
            if (rounded && !InsideRounded(s * wpx, (1 - tdown) * hpx, wpx, hpx, radius)) a = 0;
            int mx = std::min(static_cast<int>(s * m.width), m.width - 1),
                my = std::min(static_cast<int>(tdown * m.height), m.height - 1);
            // Alphas multiply: picture alpha 128 under a mask cell of 128 gives about 64.
            a *= m.cells[static_cast<std::size_t>(my) * m.width + mx] / 255.0f;
            o[3] = ToByte(a);
        }
    }
    SDL_Texture* t = Upload(w, h, rgba.data());
    Cached& c = _masked[key];
    c.tex = t;
    c.lastUsed = _frame;
    c.keep = item.mask;
    // The picture's address is part of the key, so it must stay alive as long as the entry does.
    if (pic) c.keepPicture = std::move(source);
    return t;
}

// Submits the queued triangles in one call and empties the queue; with nothing queued it does not
// count a batch. The clip is set for every batch because SDL keeps the previous one.
void SdlRenderer::Flush() {
    if (_batch.vertices.empty()) return;
    if (_batch.clipped)
        _sdl->RenderSetClipRect(_r, &_batch.clip);
    else
        _sdl->RenderSetClipRect(_r, nullptr);
    ++_batches;
    _sdl->RenderGeometry(_r, _batch.texture, _batch.vertices.data(), static_cast<int>(_batch.vertices.size()),
                         _batch.indices.data(), static_cast<int>(_batch.indices.size()));
    _batch.vertices.clear();
    _batch.indices.clear();
}

// Selects the state for the vertices that follow. Neighbouring items with the same texture and
// clip go out in one call; the rectangle is compared only when clipping is on.
void SdlRenderer::Use(SDL_Texture* tex, bool clipped, const SDL_Rect& clip) {
    bool same = _batch.texture == tex && _batch.clipped == clipped &&
                (!clipped || (clip.x == _batch.clip.x && clip.y == _batch.clip.y && clip.w == _batch.clip.w &&
                              clip.h == _batch.clip.h));
    if (same) return;
    // What is queued belongs to the old texture and clip, so it goes out before they are
    // overwritten.
    Flush();
    _batch.texture = tex;
    _batch.clipped = clipped;
    _batch.clip = clip;
}

// Maps points from the frame (o, u, v) to pixels and joins them as triangles around the first
// point: four points give 0-1-2 and 0-2-3. The outline must therefore be star-shaped around uv[0].
// Fewer than three points add nothing.
void SdlRenderer::AddFan(const std::vector<Vector2>& uv, Vector2 o, Vector2 u, Vector2 v, SDL_Color c,
                         const TexRef& t, bool flipTexV) {
    if (uv.size() < 3) return;
    int base = static_cast<int>(_batch.vertices.size());
    for (auto& q : uv) {
        Vector2 p = o + u * q.x + v * q.y;
        SDL_Vertex vx;
        vx.position = {p.x, p.y};
        vx.color = c;
        // Local v runs up and texture rows run down: with flipTexV a point at q.y = 1 reads the
        // top row, t.v0.
        float tu = q.x, tv = flipTexV ? 1 - q.y : q.y;
        vx.tex_coord = {t.u0 + tu * (t.u1 - t.u0), t.v0 + tv * (t.v1 - t.v0)};
        _batch.vertices.push_back(vx);
    }
    for (int i = 1; i + 1 < static_cast<int>(uv.size()); ++i) {
        _batch.indices.push_back(base);
        _batch.indices.push_back(base + i);
        _batch.indices.push_back(base + i + 1);
    }
}

// Draws one frame in list order, later items over earlier ones, and leaves presenting to the
// caller. The frame counter goes up first, so that everything used below is stamped with the new
// number.
void SdlRenderer::Render(const DrawList& list) {
    if (!_sdl) return;
    ++_frame;
    // Masked pictures not drawn last frame are gone or changed.
    Evict(*_sdl, _masked, _frame, 1);
    _sdl->RenderSetClipRect(_r, nullptr);
    SDL_Color cc = ToSdl(_clear);
    _sdl->SetRenderDrawColor(_r, cc.r, cc.g, cc.b, cc.a);
    _sdl->RenderClear(_r);
    PrefetchPictures(list, _map, _w, _h);
    for (auto& item : list.Items()) {
        if (!DrawableGeometry(item)) continue;
        bool clipped = false;
        SDL_Rect clip{0, 0, _w, _h};
        // A clip width of 0 or less means the item is not clipped.
        if (item.clip.width > 0) {
            int x0, y0, x1, y1;
            _map.ClipToPixels(item.clip, x0, y0, x1, y1);
            // Cut to the target: pixel columns -10 to 20 become x = 0 with width 20. A clip that
            // lies wholly outside skips the item.
            x0 = std::max(0, x0);
            y0 = std::max(0, y0);
            x1 = std::min(_w, x1);
            y1 = std::min(_h, y1);
            if (x1 <= x0 || y1 <= y0) continue;
            clipped = true;
            clip = {x0, y0, x1 - x0, y1 - y0};
        }
        switch (item.kind) {
            case DrawItem::Kind::Quad:
                DrawQuad(item, clipped, clip);
                break;
            case DrawItem::Kind::Text:
                DrawText(item, item.label, item.fontSize, item.align, item.color, clipped, clip);
                break;
            case DrawItem::Kind::Polyline:
                DrawPolyline(item, clipped, clip);
                break;
        }
    }
    // Sends the last batch, which no further change of texture or clip would push out. It also has
    // to precede the count and the evictions below.
    Flush();
    _lastBatches = _batches;
    _batches = 0;
    _sdl->RenderSetClipRect(_r, nullptr);
    // Ages are checked every 120 frames, so a text last drawn in frame 100 is past its 300 frames
    // at 401 and goes at frame 480.
    if (_frame % 120 == 0) {
        Evict(*_sdl, _texts, _frame, 300);
        Evict(*_sdl, _runtime, _frame, 300);
        Evict(*_sdl, _rounded, _frame, 600);
        Evict(*_sdl, _images, _frame, 3600);
    }
}

// Finds the quad's picture, if any, then picks the texture by priority: mask, rounded shape,
// picture, white. Invisible, fully cut and zero-sized quads return early.
void SdlRenderer::DrawQuad(const DrawItem& item, bool clipped, const SDL_Rect& clip) {
    if (item.color.a <= 0) return;
    FillShape fill = MakeFillShape(item);
    if (fill.empty) return;
    Vector2 bl = _map.ToPixel(item.corners[0]), tl = _map.ToPixel(item.corners[1]),
            br = _map.ToPixel(item.corners[3]);
    // The edges from the bottom-left corner span the quad, so rotation and skew carry over; the
    // fourth corner follows from these three and is not read.
    Vector2 u = br - bl, v = tl - bl;
    float wpx = u.Length(), hpx = v.Length();
    if (wpx <= 0 || hpx <= 0) return;
    Color c = item.color;
    bool rounded = item.rounded;
    const std::uint8_t* pic = nullptr;
    int pw = 0, ph = 0;
    TexRef tex;
    std::shared_ptr<const RgbaImage> img;
    std::shared_ptr<const void> picSource;  // what owns pic
    std::uint64_t picVersion = 0;
    // The byte count is checked against the size before anything reads the pixels; a texture that
    // is too short falls through to the sprite.
    if (item.texture && item.texture->width > 0 && item.texture->height > 0 &&
        item.texture->rgba.size() >=
            static_cast<std::size_t>(item.texture->width) * item.texture->height * 4) {
        pic = item.texture->rgba.data();
        pw = item.texture->width;
        ph = item.texture->height;
        picSource = item.texture;
        picVersion = item.texture->version;
        if (!item.mask) tex = RuntimeTexture(item.texture);
    } else if (!item.sprite.empty()) {
        // May tint c and set rounded, so the radius, the texture choice and the vertex colour all
        // have to come after it.
        img = SpritePicture(item.sprite, c, rounded, wpx, hpx);
        if (img) {
            pic = img->pixels.data();
            pw = img->width;
            ph = img->height;
            picSource = img;
            if (!item.mask) tex = ImageTexture(img);
        }
    }
    // The scale is 1 on a target 540 pixels wide and 2 on one of 1080.
    float radius = rounded ? PlaceholderRadius(wpx, hpx, _map.sx * 2) : 0;
    const DrawMask* mask = UsableMask(item);
    if (mask)
        tex = {MaskedTexture(item, pic, pw, ph, rounded, wpx, hpx, radius, picSource, picVersion)};
    else if (rounded)
        tex = RoundedTexture(static_cast<int>(std::lround(wpx)), static_cast<int>(std::lround(hpx)), radius);
    else if (!tex.tex)
        tex = White();
    Use(tex.tex, clipped, clip);
    std::vector<Vector2> poly =
        fill.whole ? std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}} : FillPolygon(fill);
    AddFan(poly, bl, u, v, ToSdl(c), tex);
    // The label is queued after its quad so that it lies on top, and it takes over the quad's
    // alpha to fade with it.
    if (rounded && !PlaceholderLabel(item).empty()) {
        Color lc = LabelColorOn(c);
        lc.a = c.a;
        DrawText(item, PlaceholderLabel(item), item.fontSize, TextAlign::MiddleCenter, lc, clipped, clip);
    }
}

// The item supplies just its corners here; text, size, alignment and colour are passed in, so that
// DrawQuad can draw a label through the same path. Without coverage nothing is drawn.
void SdlRenderer::DrawText(const DrawItem& item, const std::string& text, float fontSize, TextAlign align,
                           Color color, bool clipped, const SDL_Rect& clip) {
    if (text.empty() || color.a <= 0) return;
    TextPlacement place = TextRaster::Place(text, fontSize, align, _map.sy, _map.ToPixel(item.corners[0]),
                                            _map.ToPixel(item.corners[1]), _map.ToPixel(item.corners[3]));
    if (!place.coverage) return;
    const auto& cov = place.coverage;
    TexRef t = TextTexture(cov);
    Use(t.tex, clipped, clip);
    AddFan({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, place.origin, place.u, place.v, ToSdl(color), t);
}

// Draws each segment as a rectangle and covers the inner joints with discs. Fewer than two points,
// or a width of 0 or less, draw nothing.
void SdlRenderer::DrawPolyline(const DrawItem& item, bool clipped, const SDL_Rect& clip) {
    if (item.points.size() < 2 || item.color.a <= 0 || item.width <= 0) return;
    // The fans below pass pixel positions as (u, v), far outside 0..1. That works because White's
    // ref has no extent, so the texture coordinate does not move with them.
    TexRef white = White();
    Use(white.tex, clipped, clip);
    SDL_Color c = ToSdl(item.color);
    // Half the width in pixels: a width of 8 on a target 540 wide gives 2.
    float hw = item.width * _map.sx / 2;
    std::vector<Vector2> pts;
    for (auto& p : item.points) pts.push_back(_map.ToPixel(p));
    // Polygons in pixel space: pass them as (u, v) of the identity frame.
    const Vector2 o{0, 0}, ux{1, 0}, vy{0, 1};
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d = b - a;
        float len = d.Length();
        // Repeated points have no direction, and the division by len below would fail on them.
        if (len < 1e-6f) continue;
        // The direction turned by 90 degrees and scaled to half the width: d = (10, 0) with hw = 2
        // gives (0, 2), so the rectangle reaches 2 pixels to either side.
        Vector2 n{-d.y / len * hw, d.x / len * hw};
        AddFan({a + n, b + n, b - n, a - n}, o, ux, vy, c, white, false);
    }
    // Discs fill the gap on the outer side of a bend. The loop leaves out the first and last
    // points, so the line's ends stay flat.
    if (hw >= 1.0f) {
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            std::vector<Vector2> disc;
            for (int k = 0; k < 16; ++k) {
                float a = k * (2 * math::kPi / 16);
                disc.push_back({pts[i].x + std::cos(a) * hw, pts[i].y + std::sin(a) * hw});
            }
            AddFan(disc, o, ux, vy, c, white, false);
        }
    }
}

// Whichever path is taken, the result holds w * h * 4 bytes; without SDL, or when the read fails,
// they are all zero.
std::vector<std::uint8_t> SdlRenderer::ReadPixels() const {
    // The target may be larger than the logical size (a high-density window): read it whole and
    // bring it to w x h.
    if (!_sdl) return std::vector<std::uint8_t>(static_cast<std::size_t>(_w) * _h * 4);
    int ow = _w, oh = _h;
    if (_sdl->GetRendererOutputSize(_r, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
        ow = _w;
        oh = _h;
    }
    // Never smaller than w x h, so the scaling below drops pixels but does not repeat them.
    ow = std::max(ow, _w);
    oh = std::max(oh, _h);
    std::vector<std::uint8_t> full(static_cast<std::size_t>(ow) * oh * 4);
    if (_sdl->RenderReadPixels(_r, nullptr, SDL_PIXELFORMAT_RGBA32, full.data(), ow * 4) != 0) {
        Log::Errorf("SDL renderer: reading pixels failed: {}", _sdl->GetError());
        return std::vector<std::uint8_t>(static_cast<std::size_t>(_w) * _h * 4);
    }
    if (ow == _w && oh == _h) return full;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(_w) * _h * 4);
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            // Nearest pixel by integer scaling: from 1080 columns to 540, x = 3 reads column 6 and
            // the last, x = 539, reads 1078.
            int sx = x * ow / _w, sy = y * oh / _h;
            std::memcpy(&px[(static_cast<std::size_t>(y) * _w + x) * 4],
                        &full[(static_cast<std::size_t>(sy) * ow + sx) * 4], 4);
        }
    return px;
}

}  // namespace engine::render
