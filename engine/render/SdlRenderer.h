#pragma once
// The SDL back end: draws a DrawList with an SDL_Renderer (the window). Quads, fills, rounded
// placeholders, texts and polylines become textured triangles (SDL_RenderGeometry) built from
// the same geometry as the software back end; consecutive items sharing a texture and a clip
// are sent as one batch.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

struct Coverage;
struct RgbaImage;
struct SdlLibrary;

class SdlRenderer {
public:
    // Draws into the renderer's current target, w x h pixels (the 1080 x 1920 canvas scaled).
    SdlRenderer(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void SetClearColor(Color c) { _clear = c; }
    // Clears and draws the list (no present).
    void Render(const DrawList& list);
    // The target's pixels as RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    SDL_Renderer* sdl() const { return _r; }
    int width() const { return _w; }
    int height() const { return _h; }
    std::size_t TextureCount() const {
        return _images.size() + _texts.size() + _runtime.size() + _rounded.size();
    }
    // Whether generated pictures share one atlas texture (all but SDL's software renderer).
    bool usesAtlas() const { return _useAtlas; }
    // Geometry batches sent in the last frame.
    int lastBatchCount() const { return _lastBatches; }
    void SetUseAtlas(bool on) { _useAtlas = on && !_padTextures; }

private:
    // A texture and the part of it a picture occupies.
    struct TexRef {
        SDL_Texture* tex = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    // Generated pictures (placeholders, texts, small sprites and a white block for plain colours)
    // share one atlas texture, so a frame goes out in a few batches.
    struct AtlasKey {
        int kind;
        std::uint64_t a, b;
        bool operator<(const AtlasKey& o) const {
            return kind != o.kind ? kind < o.kind : (a != o.a ? a < o.a : b < o.b);
        }
    };
    struct AtlasEntry {
        TexRef ref;
        std::shared_ptr<const void> keep;
    };
    static constexpr int kAtlasSize = 2048;
    static constexpr int kAtlasMaxEntry = 512;
    bool AtlasReady();
    // The entry for a key, uploading the picture when new; tex null when it does not fit.
    TexRef AtlasPut(const AtlasKey& key, int w, int h, const std::uint8_t* rgba,
                    std::shared_ptr<const void> keep);
    const AtlasEntry* AtlasFind(const AtlasKey& key);
    void AtlasReset();
    TexRef White();

    struct Batch {
        SDL_Texture* texture = nullptr;
        bool clipped = false;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    void Flush();
    void Use(SDL_Texture* tex, bool clipped, const SDL_Rect& clip);
    // A polygon in a quad's (u, v), fanned from its first point.
    void AddFan(const std::vector<Vector2>& uv, Vector2 o, Vector2 u, Vector2 v, SDL_Color c, const TexRef& t,
                bool flipTexV = true);
    void DrawQuad(const DrawItem& item, bool clipped, const SDL_Rect& clip);
    void DrawText(const DrawItem& item, const std::string& text, float fontSize, TextAlign align, Color color,
                  bool clipped, const SDL_Rect& clip);
    void DrawPolyline(const DrawItem& item, bool clipped, const SDL_Rect& clip);
    TexRef ImageTexture(const std::shared_ptr<const RgbaImage>& img);
    TexRef RuntimeTexture(const std::shared_ptr<const Texture>& t);
    TexRef TextTexture(const std::shared_ptr<const Coverage>& cov);
    TexRef RoundedTexture(int w, int h, float radius);
    // The item's picture through its mask, composited and uploaded when the mask, the picture or
    // the drawn size changed since the last frame, else the texture made then. `source` owns
    // `pic` (its identity and version key the cache).
    SDL_Texture* MaskedTexture(const DrawItem& item, const std::uint8_t* pic, int pw, int ph, bool rounded,
                               float wpx, float hpx, float radius, std::shared_ptr<const void> source,
                               std::uint64_t sourceVersion);
    SDL_Texture* Upload(int w, int h, const std::uint8_t* rgba);

    const SdlLibrary* _sdl = nullptr;
    SDL_Renderer* _r;
    int _w, _h;
    ScreenMap _map;
    Color _clear{0.16f, 0.17f, 0.2f, 1};
    bool _padTextures = false;
    bool _useAtlas = false;
    int _batches = 0, _lastBatches = 0;
    SDL_Texture* _atlas = nullptr;
    bool _atlasFailed = false;
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
    std::map<AtlasKey, AtlasEntry> _atlasEntries;
    Batch _batch;
    std::uint64_t _frame = 0;
    struct Cached {
        SDL_Texture* tex = nullptr;
        std::uint64_t lastUsed = 0;
        std::uint64_t version = 0;
        std::shared_ptr<const void> keep;         // keeps the source alive so its address is not reused
        std::shared_ptr<const void> keepPicture;  // masked items: the picture under the mask
    };
    struct MaskedKey {
        const void* mask;
        const void* picture;
        std::uint64_t pictureVersion;
        int w, h;
        bool rounded;
        float wpx, hpx, radius;
        auto operator<=>(const MaskedKey&) const = default;
    };
    std::map<MaskedKey, Cached> _masked;  // dropped once a frame passes without them
    std::map<const void*, Cached> _images, _texts, _runtime;
    std::map<std::uint64_t, Cached> _rounded;
};

}  // namespace engine::render
