// The two back ends draw the same shapes: a table of draw lists probed at points (fills of every
// method, clip rects, masks, alpha, rotation, polylines, placeholders), run on the software
// rasteriser and on SDL's renderer drawing into a surface; then the whole fixture screen drawn by
// both and compared.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/render/ImageCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderFixtures.h"

using namespace engine;
using namespace engine::render;

namespace {

// The probes scale canvas points by these, so a buffer handed to IsRed must have exactly this
// size.
constexpr int kW = 270, kH = 480;  // a quarter of the canvas

// Corners run bottom-left, top-left, top-right, bottom-right, which is clockwise on a canvas whose
// y points up. The cases that edit single corners rely on this order.
DrawItem Quad(Rect r, Color c) {
    DrawItem it;
    it.corners = {
        Vector2{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    it.color = c;
    return it;
}

const Color kRed{1, 0, 0, 1};
// Sits in the canvas's bottom-left corner; at a quarter scale it covers columns 0 to 99 and rows
// 380 to 479 of the picture.
const Rect kBox{0, 0, 400, 400};

struct Probe {
    Vector2 at;  // canvas point
    bool red;    // red there, else the black background
};

// One row of the table: build fills an empty list, and both back ends must then agree with the
// probes. The name goes into the failure messages.
struct ShapeCase {
    const char* name;
    std::function<void(DrawList&)> build;
    std::vector<Probe> probes;
};

std::vector<ShapeCase> Cases() {
    auto fill = [](FillMethod m, int origin, float amount, bool cw = true) {
        // Captures by copy, since the builder runs long after fill has returned and its parameters
        // are gone.
        return [=](DrawList& l) {
            DrawItem it = Quad(kBox, kRed);
            it.fillMethod = m;
            it.fillOrigin = origin;
            it.fillAmount = amount;
            it.fillClockwise = cw;
            l.Add(it);
        };
    };
    // The fill rows pin down what the origin numbers mean. Vertical origin 1 at 0.25 keeps the top
    // quarter, y 300 to 400, so (200, 350) is red and (200, 100) is not. Radial360 origin 0 starts
    // at the bottom, and a clockwise quarter turn sweeps the bottom-left quadrant, so (100, 100)
    // is red; counter-clockwise it is the bottom-right one. Radial90 at 0.5 stops at the diagonal,
    // leaving the part above it red.
    return {
        {"horizontal from the left",
         fill(FillMethod::Horizontal, 0, 0.5f),
         {{{100, 200}, true}, {{300, 200}, false}}},
        {"horizontal from the right",
         fill(FillMethod::Horizontal, 1, 0.5f),
         {{{100, 200}, false}, {{300, 200}, true}}},
        {"vertical from the top",
         fill(FillMethod::Vertical, 1, 0.25f),
         {{{200, 350}, true}, {{200, 100}, false}}},
        {"vertical from the bottom",
         fill(FillMethod::Vertical, 0, 0.25f),
         {{{200, 50}, true}, {{200, 300}, false}}},
        {"radial 360 from the bottom, clockwise",
         fill(FillMethod::Radial360, 0, 0.25f),
         {{{100, 100}, true}, {{300, 100}, false}, {{100, 300}, false}, {{300, 300}, false}}},
        {"radial 360 from the bottom, counter-clockwise",
         fill(FillMethod::Radial360, 0, 0.25f, false),
         {{{300, 100}, true}, {{100, 100}, false}}},
        {"radial 360 three quarters from the top",
         fill(FillMethod::Radial360, 2, 0.75f),
         {{{300, 300}, true}, {{300, 100}, true}, {{100, 100}, true}, {{100, 300}, false}}},
        {"radial 90 from the bottom-left corner",
         fill(FillMethod::Radial90, 0, 0.5f),
         {{{50, 300}, true}, {{300, 50}, false}}},
        {"radial 180 from the bottom edge",
         fill(FillMethod::Radial180, 0, 0.5f),
         {{{100, 100}, true}, {{300, 100}, false}}},
        {"empty fill draws nothing", fill(FillMethod::Horizontal, 0, 0), {{{200, 200}, false}}},
        {"clip rect",
         [](DrawList& l) {
             DrawItem it = Quad(kBox, kRed);
             // Keeps the left half of the box, x 0 to 200, so the quad is cut without its corners
             // being changed.
             it.clip = {0, 0, 200, 400};
             l.Add(it);
         },
         {{{100, 200}, true}, {{300, 200}, false}}},
        {"mask cells top row first",
         [](DrawList& l) {
             DrawItem it = Quad(kBox, kRed);
             auto m = std::make_shared<DrawMask>();
             m->width = 2;
             m->height = 2;
             // Each cell covers 200 x 200 canvas units. The top row is {0, 255}, so (100, 300) is
             // blank and (300, 300) red; the bottom row is the reverse. With this diagonal
             // pattern, a mask drawn upside down or mirrored fails all four probes.
             m->cells = {0, 255, 255, 0};
             it.mask = m;
             l.Add(it);
         },
         {{{100, 300}, false}, {{300, 300}, true}, {{100, 100}, true}, {{300, 100}, false}}},
        {"rotated 45 degrees",
         [](DrawList& l) {
             DrawItem it;
             // h is half the diagonal of a square with side 200, about 141.4, so the corners lie
             // that far from the centre (200, 200). The point (110, 110) is inside the bounding
             // box but 90 + 90 = 180 away along the axes, so outside the diamond; (200, 320) is
             // 120 away and inside, though an unturned square would end at 300.
             float c = 200, h = 100 * 1.41421356f;
             it.corners = {Vector2{c, c - h}, {c - h, c}, {c, c + h}, {c + h, c}};
             it.color = kRed;
             l.Add(it);
         },
         {{{200, 200}, true}, {{110, 110}, false}, {{200, 320}, true}}},
        {"mirrored quad keeps its area",
         [](DrawList& l) {
             DrawItem it = Quad(kBox, kRed);
             // Swapping left and right corners reverses the winding to counter-clockwise. The quad
             // must still be filled, so neither back end may drop shapes by their winding.
             std::swap(it.corners[0], it.corners[3]);
             std::swap(it.corners[1], it.corners[2]);
             l.Add(it);
         },
         {{{200, 200}, true}, {{600, 200}, false}}},
        {"polyline",
         [](DrawList& l) {
             DrawItem it;
             it.kind = DrawItem::Kind::Polyline;
             // A width of 40 reaches 20 units to either side of the path: the first stretch covers
             // y 180 to 220, so (200, 260) misses it, and the upright one covers x 330 to 370, so
             // (350, 300) hits it while (250, 300) does not.
             it.points = {{50, 200}, {350, 200}, {350, 350}};
             it.width = 40;
             it.color = kRed;
             l.Add(it);
         },
         {{{200, 200}, true}, {{200, 260}, false}, {{350, 300}, true}, {{250, 300}, false}}},
        {"rounded placeholder cuts its corners",
         [](DrawList& l) {
             DrawItem it = Quad(kBox, kRed);
             // The probes (4, 4) and (396, 396) lie one pixel in from two opposite corners of the
             // box, where a plain quad would still be red.
             it.rounded = true;
             l.Add(it);
         },
         {{{200, 200}, true}, {{4, 4}, false}, {{396, 396}, false}}},
        {"broken geometry draws nothing",
         [](DrawList& l) {
             DrawItem it = Quad(kBox, kRed);
             // One bad corner is enough to drop the whole quad. The line below would run through
             // the probe at (200, 200) as well, so a back end that drew either of them in part
             // would be caught.
             it.corners[2].x = std::numeric_limits<float>::quiet_NaN();
             l.Add(it);
             DrawItem line;
             line.kind = DrawItem::Kind::Polyline;
             line.points = {{0, 200}, {std::numeric_limits<float>::infinity(), 200}};
             line.width = 40;
             line.color = kRed;
             l.Add(line);
         },
         {{{200, 200}, false}}},
        {"transparent items draw nothing",
         [](DrawList& l) {
             l.Add(Quad(kBox, {1, 0, 0, 0}));
         },
         {{{200, 200}, false}}},
    };
}

// Turns a canvas point into a byte offset with the rows flipped: (100, 200) becomes column 25, row
// (1920 - 200) * 480 / 1920 = 430, offset (430 * 270 + 25) * 4. Nothing checks the range, so
// probes must stay on the canvas. The loose limits allow for rounding in the blending.
bool IsRed(const std::vector<std::uint8_t>& px, Vector2 canvas) {
    int x = static_cast<int>(canvas.x * kW / 1080.0f), y = static_cast<int>((1920 - canvas.y) * kH / 1920.0f);
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
    return p[0] > 200 && p[1] < 60 && p[2] < 60;
}

// SDL's renderer drawing into a memory surface: the SDL back end without a window.
class SurfaceTarget {
public:
    // Each step needs the one before it. If any fails, renderer stays null, which is what the
    // tests assert on before drawing. RGBA32 names the byte order in memory, red first, on either
    // endianness.
    SurfaceTarget(int w, int h) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        _sdl = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (_sdl) renderer = std::make_unique<SdlRenderer>(_sdl, w, h);
    }
    // Torn down in reverse order of creation: the SdlRenderer works on _sdl, and _sdl draws into
    // _surface. The unique_ptr member rules out copying, so the two raw pointers are released
    // once.
    ~SurfaceTarget() {
        renderer.reset();
        if (_sdl) SDL_DestroyRenderer(_sdl);
        if (_surface) SDL_FreeSurface(_surface);
    }
    std::unique_ptr<SdlRenderer> renderer;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
};

TEST(RasterTest, ShapeTableOnBothBackEnds) {
    // The SDL target is shared by all the cases while the software renderer is new for each, so
    // the table also relies on Render clearing what the previous case left behind.
    SurfaceTarget sdl(kW, kH);
    ASSERT_TRUE(sdl.renderer) << SDL_GetError();
    sdl.renderer->SetClearColor(Color::black());
    for (auto& c : Cases()) {
        DrawList list;
        c.build(list);
        SoftwareRenderer sw(kW, kH);
        sw.SetClearColor(Color::black());
        sw.Render(list);
        sdl.renderer->Render(list);
        auto sdlPx = sdl.renderer->ReadPixels();
        for (auto& p : c.probes) {
            EXPECT_EQ(IsRed(sw.Pixels(), p.at), p.red)
                << c.name << " (software) at " << p.at.x << "," << p.at.y;
            EXPECT_EQ(IsRed(sdlPx, p.at), p.red) << c.name << " (SDL) at " << p.at.x << "," << p.at.y;
        }
        // The probes look at a few points; this compares the whole picture, so stray pixels or
        // badly placed edges between the probes count too. The small allowance is for edge pixels
        // that the two rasterisers round differently.
        auto d = render_test::Compare(sw.Pixels(), sdlPx);
        EXPECT_LT(d.fractionOver, 0.01) << c.name;
    }
}

TEST(RasterTest, AlphaBlendsOverWhatIsBelow) {
    DrawList list;
    list.Add(Quad(kBox, {1, 1, 1, 0.5f}));
    SoftwareRenderer sw(kW, kH);
    sw.SetClearColor(Color::black());
    sw.Render(list);
    // Pixel (50, 430) is canvas point (200, 200), the middle of the box. Half-transparent white
    // over black gives 0.5 * 1 + 0.5 * 0 = 0.5, and the opaque background keeps the result's alpha
    // at 1.
    Color c = sw.PixelAt(50, 430);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.a, 1.0f, 0.01f);
}

TEST(RasterTest, TextIsDrawnAndNeverParsedForMarkup) {
    // Measures how much text was drawn by counting pixels whose red byte is above 128. The step of
    // 4 goes from one red byte to the next; white on black makes one channel enough.
    auto ink = [](const std::string& s) {
        DrawList list;
        DrawItem it = Quad({0, 1000, 1080, 200}, Color::white());
        it.kind = DrawItem::Kind::Text;
        it.label = s;
        it.fontSize = 60;
        list.Add(it);
        SoftwareRenderer sw(kW, kH);
        sw.SetClearColor(Color::black());
        sw.Render(list);
        int n = 0;
        for (std::size_t i = 0; i < sw.Pixels().size(); i += 4) n += sw.Pixels()[i] > 128;
        return n;
    };
    // If the tags were read as markup, both strings would draw the same four letters and the
    // counts would lie close together.
    int plain = ink("bold"), tagged = ink("<b>bold</b>");
    EXPECT_GT(plain, 20);
    EXPECT_GT(tagged, plain + 10);  // the tags show as characters
    EXPECT_EQ(ink(""), 0);
}

TEST(RasterTest, FixtureScreenLooksTheSameOnBothBackEnds) {
    support::GameHarness h;
    render_test::BuildFixtureScreen(h);
    // Built once and given to both renderers, so a difference can come from the drawing alone. The
    // size check guards against two empty frames agreeing with each other.
    DrawList list = BuildFrameDrawList();
    ASSERT_GT(list.Size(), 10u);
    SoftwareRenderer sw(540, 960);
    sw.Render(list);
    SurfaceTarget sdl(540, 960);
    ASSERT_TRUE(sdl.renderer);
    sdl.renderer->Render(list);
    auto d = render_test::Compare(sw.Pixels(), sdl.renderer->ReadPixels());
    EXPECT_LT(d.meanAbs, 3.0);
    EXPECT_LT(d.fractionOver, 0.02);
    UiSprites::SetLookup(nullptr);
}

// A two-colour SVG (left half red, right half blue, 100 x 50 units) drawn through a catalogue
// sprite: it is rasterised at the size it is drawn, cached per size, and both back ends show it.
std::string WriteTwoColourSvg() {
    std::string path = render_test::TempDir() + "/two_colour.svg";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and complete by the time the path is returned.
    std::ofstream(path)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <rect x="0" y="0" width="50" height="50" fill="#FF0000"/>
  <rect x="50" y="0" width="50" height="50" fill="#0000FF"/>
</svg>)";
    return path;
}

TEST(SvgPictureTest, RasterisedAtTheDrawnSizeAndCachedPerSize) {
    std::string svg = WriteTwoColourSvg();
    // The cache is shared by the whole process and the tests reuse the same file name, so without
    // this the count at the end would include other tests' pictures.
    ImageCache::Clear();
    struct SizeCase {
        float w, h;
        // The pictures come out 4 percent larger than asked for, 104 x 52 for 100 x 50 and 416 x
        // 208 for 400 x 200, still two to one.
        int expectW, expectH;
    } cases[] = {{100, 50, 104, 52}, {400, 200, 416, 208}};  // the aspect is kept
    for (auto& c : cases) {
        auto img = ImageCache::GetSized(svg, c.w, c.h);
        ASSERT_TRUE(img) << c.w;
        EXPECT_EQ(img->width, c.expectW);
        EXPECT_EQ(img->height, c.expectH);
        // Left quarter red, right quarter blue, at either size.
        const std::uint8_t* left =
            &img->pixels[(static_cast<std::size_t>(img->height / 2) * img->width + img->width / 4) * 4];
        const std::uint8_t* right =
            &img->pixels[(static_cast<std::size_t>(img->height / 2) * img->width + img->width * 3 / 4) * 4];
        EXPECT_GT(left[0], 200);
        EXPECT_LT(left[2], 60);
        EXPECT_GT(right[2], 200);
        EXPECT_LT(right[0], 60);
        // Compares the handle, not the pixels: a second picture with equal contents would fail
        // here.
        EXPECT_EQ(ImageCache::GetSized(svg, c.w - 1, c.h - 1), img) << "a nearby size reuses the picture";
    }
    // Four successful requests leave two pictures, because the slightly smaller ones were served
    // from those already made.
    EXPECT_EQ(ImageCache::SvgCount(), 2u);
    EXPECT_FALSE(ImageCache::GetSized(render_test::TempDir() + "/missing.svg", 50, 50));
}

// A level's pictures go when it is left; those rasterised before it started (the lobby's) stay,
// and the held bytes follow.
TEST(SvgPictureTest, PicturesMadeSinceAMarkAreDroppedAndTheOthersKept) {
    std::string svg = WriteTwoColourSvg();
    ImageCache::Clear();
    auto before = ImageCache::GetSized(svg, 100, 50);
    ASSERT_TRUE(before);
    const std::size_t lobbyBytes = ImageCache::SvgBytes();
    // The held bytes are those of the decoded pixels, four per pixel, not the size of the SVG
    // file: 104 * 52 * 4 = 21632 for this one.
    EXPECT_EQ(lobbyBytes, before->pixels.size());
    const std::uint64_t mark = ImageCache::SvgMark();
    auto during = ImageCache::GetSized(svg, 400, 200);
    ASSERT_TRUE(during);
    // Asking for the older picture after the mark must not make it count as new, or the drop below
    // would take it along.
    EXPECT_EQ(ImageCache::GetSized(svg, 100, 50), before) << "a picture used again is not made again";
    EXPECT_EQ(ImageCache::SvgBytes(), lobbyBytes + during->pixels.size());
    // The drop returns the bytes it freed, here exactly those of the one picture made after the
    // mark.
    EXPECT_EQ(ImageCache::DropSvgsMadeSince(mark), during->pixels.size());
    EXPECT_EQ(ImageCache::SvgCount(), 1u);
    EXPECT_EQ(ImageCache::SvgBytes(), lobbyBytes);
    EXPECT_EQ(ImageCache::GetSized(svg, 100, 50), before);
    EXPECT_NE(ImageCache::GetSized(svg, 400, 200), during) << "made again when shown again";
    // A mark taken now has nothing after it, so nothing is freed, although the cache still holds
    // pictures.
    EXPECT_EQ(ImageCache::DropSvgsMadeSince(ImageCache::SvgMark()), 0u);
}

// Pictures past the bounds are refused before the rasteriser sees them (a million path points
// would block the frame for minutes): quickly, with the reason logged; the item then draws grey.
// A frame with many new pictures rasterises them side by side: the same pictures, the same cache
// (held bytes, what a level's mark drops) as one after another; one that cannot be read is left to
// the draw, which logs it once as before.
TEST(SvgPictureTest, PrefetchedPicturesAreTheOnesTheDrawWouldMake) {
    const std::string svg = WriteTwoColourSvg();
    const std::string other = render_test::TempDir() + "/other.svg";
    std::ofstream(other) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                            R"(<circle cx="30" cy="30" r="25" fill="#00AA00"/></svg>)";
    const std::string missing = render_test::TempDir() + "/missing-prefetch.svg";
    // Six requests that come to four pictures: the fifth, 99 x 49, is close enough to the first to
    // share it, and the missing file yields none. Prefetch has to fold the near duplicate just as
    // one-by-one requests do.
    const std::vector<ImageCache::SvgWant> wanted = {{svg, 100, 50},    {other, 120, 120}, {svg, 400, 200},
                                                     {missing, 80, 80}, {svg, 99, 49},     {other, 30, 30}};
    // What one run leaves behind. The pixels are copied in the order of wanted, with an empty
    // entry for a failed picture, so that the indices of two runs line up.
    struct Made {
        std::vector<std::vector<std::uint8_t>> pixels;
        std::size_t count = 0, bytes = 0, droppedSinceMark = 0;
    };
    // Runs the same requests with or without the prefetch. Clearing before the mark makes
    // everything in the cache newer than the mark. The log capture opens before the prefetch, so
    // an error reported there and again by the draw would count as two.
    auto make = [&](bool prefetch) {
        ImageCache::Clear();
        const std::uint64_t mark = ImageCache::SvgMark();
        LogCapture log;
        if (prefetch) ImageCache::Prefetch(wanted);
        Made m;
        for (const auto& w : wanted) {
            auto img = ImageCache::GetSized(w.path, w.wPx, w.hPx);
            m.pixels.push_back(img ? img->pixels : std::vector<std::uint8_t>{});
        }
        // Count and bytes have to be read before the drop further down, which empties the cache
        // again.
        m.count = ImageCache::SvgCount();
        m.bytes = ImageCache::SvgBytes();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the unreadable picture is logged once";
        m.droppedSinceMark = ImageCache::DropSvgsMadeSince(mark);
        return m;
    };
    const Made serial = make(false), sideBySide = make(true);
    EXPECT_EQ(serial.count, 4u);  // two sizes of each readable picture; a nearby size is reused
    EXPECT_EQ(sideBySide.count, serial.count);
    EXPECT_EQ(sideBySide.bytes, serial.bytes);
    // Prefetched pictures must count as made after the mark, just like drawn ones; otherwise
    // leaving a level would not free them.
    EXPECT_EQ(sideBySide.droppedSinceMark, serial.bytes);
    // Stops the test on a mismatch, since the loop below uses one index for both vectors.
    ASSERT_EQ(sideBySide.pixels.size(), serial.pixels.size());
    for (std::size_t i = 0; i < serial.pixels.size(); ++i)
        EXPECT_EQ(sideBySide.pixels[i], serial.pixels[i]) << i;
    EXPECT_TRUE(serial.pixels[3].empty());
}

// A frame's pictures are fetched at the sizes both renderers then draw them at (a size that differs
// would rasterise every picture twice), and a clipped-away item is not fetched.
TEST(SvgPictureTest, AFramesPicturesAreFetchedAtTheSizesTheRenderersDraw) {
    const std::string svg = WriteTwoColourSvg();
    UiSprites::SetLookup([svg](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name == "test/svg") return UiSpriteInfo{{400, 200}, Color::white(), svg};
        return std::nullopt;
    });
    DrawList list;
    // At a quarter scale these are drawn 200 x 100, 100 x 50 and 50 x 25 pixels, far enough apart
    // to need a picture each. That gives the 3 expected below.
    const Rect places[] = {{100, 1000, 800, 400}, {100, 200, 400, 200}, {600, 200, 200, 100}};
    for (const Rect& r : places) {
        DrawItem pic = Quad(r, Color::white());
        pic.sprite = "test/svg";
        list.Add(pic);
    }
    DrawItem hidden = Quad({100, 1500, 300, 150}, Color::white());
    hidden.sprite = "test/svg";
    // The clip starts at 2000, past both the width of 1080 and the height of 1920. Its 75 x 37.5
    // pixels match none of the sizes above, so the count also speaks for this item having been
    // left out.
    hidden.clip = {2000, 2000, 10, 10};  // outside the screen: never drawn
    list.Add(hidden);
    SoftwareRenderer sw(kW, kH);
    SurfaceTarget sdl(kW, kH);
    ASSERT_TRUE(sdl.renderer);
    for (const char* backEnd : {"software", "sdl"}) {
        SCOPED_TRACE(backEnd);
        // Without a fresh cache the second back end would find the first one's pictures, and its
        // count would prove nothing.
        ImageCache::Clear();
        PrefetchPictures(list, ScreenMap(kW, kH), kW, kH);
        // Checked before the draw as well, since a draw would fill in whatever the prefetch had
        // missed and hide it.
        EXPECT_EQ(ImageCache::SvgCount(), 3u);
        if (std::string(backEnd) == "software")
            sw.Render(list);
        else
            sdl.renderer->Render(list);
        EXPECT_EQ(ImageCache::SvgCount(), 3u) << "the draw made pictures of its own";
    }
    UiSprites::SetLookup(nullptr);
}

TEST(SvgPictureTest, PicturesPastTheBoundsAreRefusedQuickly) {
    std::string manyPoints =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><path d="M0 0)";
    // The 200002 in the expected message is 2 * 100000 + 2, so this loop's length and that text
    // have to change together.
    for (int i = 0; i < 100000; ++i)
        manyPoints += " L" + std::to_string(i % 10) + " " + std::to_string(i % 5);
    manyPoints += R"(Z" fill="#FF0000"/></svg>)";
    std::string manyStops = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><defs>)"
                            R"(<linearGradient id="g">)";
    for (int i = 0; i < 1000; ++i) manyStops += R"(<stop offset="0.5" stop-color="#00FF00"/>)";
    // The raw string needs its own delimiter because the text contains a closing bracket followed
    // by a quote, in url(#g)", which would end a plain one early.
    manyStops += R"svg(</linearGradient></defs><rect width="100" height="50" fill="url(#g)"/></svg>)svg";
    // Cuts off the six characters of the closing tag, adds 2 MiB of spaces and closes it again, so
    // the text stays well formed. It still holds the 1000 stops, yet the reason expected is the
    // size: the byte limit has to be tested before the contents are counted.
    const std::string large =
        manyStops.substr(0, manyStops.size() - 6) + std::string(2u << 20, ' ') + "</svg>";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"points", manyPoints, "too complex to draw: 200002 path points"},
        {"stops", manyStops, "too complex to draw: 1000 gradient stops"},
        {"bytes", large, "too large to draw"},
    };
    for (const auto& [name, text, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string path = render_test::TempDir() + "/huge_" + name + ".svg";
        std::ofstream(path) << text;
        ImageCache::Clear();
        // A new capture for each case, so that one case's message cannot satisfy the next.
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ImageCache::GetSized(path, 400, 200));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(log.Contains(LogLevel::Error, reason));
    }
}

TEST(SvgPictureTest, SpriteDrawsOnBothBackEnds) {
    std::string svg = WriteTwoColourSvg();
    ImageCache::Clear();
    UiSprites::SetLookup([svg](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name == "test/svg") return UiSpriteInfo{{400, 200}, Color::white(), svg};
        // A sprite the catalogue knows but whose file does not exist. Its red colour is there to
        // be told apart from the grey that must be drawn instead.
        if (name == "test/broken") return UiSpriteInfo{{400, 200}, Color(1, 0, 0, 1), svg + ".gone.svg"};
        return std::nullopt;
    });
    DrawList list;
    // Covers x 100 to 900 and y 1000 to 1400, so the two colours meet at x = 500 and the probes at
    // 250 and 750 fall in the middle of each half.
    DrawItem pic = Quad({100, 1000, 800, 400}, Color::white());
    pic.sprite = "test/svg";
    pic.label = "test/svg";
    list.Add(pic);
    DrawItem broken = Quad({100, 200, 800, 400}, Color::white());
    broken.sprite = "test/broken";
    broken.label = "test/broken";
    list.Add(broken);
    SoftwareRenderer sw(kW, kH);
    sw.SetClearColor(Color::black());
    sw.Render(list);
    SurfaceTarget sdl(kW, kH);
    ASSERT_TRUE(sdl.renderer);
    sdl.renderer->SetClearColor(Color::black());
    sdl.renderer->Render(list);
    auto sdlPx = sdl.renderer->ReadPixels();
    // Maps points as IsRed does but returns the colour, since these probes look for blue and grey
    // too.
    auto at = [](const std::vector<std::uint8_t>& px, Vector2 canvas) {
        int x = static_cast<int>(canvas.x * kW / 1080.0f),
            y = static_cast<int>((1920 - canvas.y) * kH / 1920.0f);
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
    };
    // Pointers avoid copying the buffers; sw and sdlPx both outlive the loop.
    const std::vector<std::uint8_t>* both[] = {&sw.Pixels(), &sdlPx};
    for (const std::vector<std::uint8_t>* px : both) {
        EXPECT_GT(at(*px, {250, 1200}).r, 0.8f);
        EXPECT_GT(at(*px, {750, 1200}).b, 0.8f);
        // The unreadable file draws a neutral grey shape (not the catalogue's red) with no name.
        Color grey = at(*px, {500, 400});
        EXPECT_NEAR(grey.r, grey.b, 0.05f);
        EXPECT_GT(grey.r, 0.4f);
        EXPECT_NEAR(at(*px, {300, 400}).r, grey.r, 0.05f) << "no label across the shape";
    }
    EXPECT_LT(render_test::Compare(sw.Pixels(), sdlPx).fractionOver, 0.02);
    UiSprites::SetLookup(nullptr);
}

TEST(SvgPictureTest, AssetNamesShowOnlyWithTheDebugSwitch) {
    // A placeholder carries its sprite name as a label: drawn with the switch on, never in play.
    DrawList list;
    DrawItem it = Quad({40, 700, 1000, 500}, Color(0.2f, 0.2f, 0.6f, 1));
    it.rounded = true;
    it.label = "ufo/tool_crowbar";
    it.fontSize = 120;
    list.Add(it);
    // The box's red is 0.2, a byte value of 51, so a red byte above 200 can come from the
    // lettering alone. The switch is set before the draw, as it is global rather than part of the
    // list.
    auto lightPixels = [&](bool names) {
        SetShowAssetNames(names);
        SoftwareRenderer sw(kW, kH);
        sw.Render(list);
        int light = 0;
        for (std::size_t i = 0; i < sw.Pixels().size(); i += 4) light += sw.Pixels()[i] > 200;
        return light;
    };
    EXPECT_EQ(lightPixels(false), 0);
    EXPECT_GT(lightPixels(true), 50);
    // Put back because the switch outlives this test and would add names to later pictures.
    SetShowAssetNames(false);
}

TEST(SvgPictureTest, PosedSkeletonDrawsItsSvgAttachmentsOnBothBackEnds) {
    // One bone turned a quarter left, holding the two-colour picture 400 x 200: after the turn the
    // red half lies below the bone and the blue half above it, on either back end.
    support::GameHarness h;  // first: a fresh world goes back to the catalogue's sprite lookup
    std::string svg = WriteTwoColourSvg();
    ImageCache::Clear();
    UiSprites::SetLookup([svg](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name == "test/svg") return UiSpriteInfo{{400, 200}, Color::white(), svg};
        return std::nullopt;
    });
    std::vector<AssetFault> faults;
    // The arm sits 100 to the right of the root, and the node is placed at (540, 960), which puts
    // the bone at (640, 960). Turned by 90 degrees, the 400 x 200 picture spans x 540 to 740 and y
    // 760 to 1160, with red up to 960 and blue above.
    SkeletonData data = Assets::ParseSkeleton("test/turn", "turn.json", R"({
        "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 100, "rotation": 90 } ],
        "slots": [ { "name": "pic", "bone": "arm", "attachment": "pic" } ],
        "skins": { "default": { "pic": { "pic": { "sprite": "test/svg", "width": 400, "height": 200 } } } },
        "animations": { "idle": { "duration": 1 } } })",
                                              faults);
    // The message is evaluated on failure alone, when the list has a first entry; front() on an
    // empty list would be undefined.
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    // Registered before the view below refers to it by the same name.
    Assets::AddSkeleton(data);
    Node* n = h.CreateCanvas()->CreateChild("Character");
    n->Transform().SetSizeDelta({800, 1100});
    n->Transform().SetPosition(Vector2{540, 960});
    n->AddComponent<SkeletonView>()->SetSkeletonDataName("test/turn");
    DrawList list = BuildFrameDrawList();
    SoftwareRenderer sw(kW, kH);
    sw.SetClearColor(Color::black());
    sw.Render(list);
    SurfaceTarget sdl(kW, kH);
    ASSERT_TRUE(sdl.renderer);
    sdl.renderer->SetClearColor(Color::black());
    sdl.renderer->Render(list);
    auto sdlPx = sdl.renderer->ReadPixels();
    auto at = [](const std::vector<std::uint8_t>& px, Vector2 canvas) {
        int x = static_cast<int>(canvas.x * kW / 1080.0f),
            y = static_cast<int>((1920 - canvas.y) * kH / 1920.0f);
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
    };
    // The bone sits at canvas (640, 960); the picture's local x runs up the screen after the turn.
    EXPECT_GT(at(sw.Pixels(), {640, 860}).r, 0.8f) << "red half below";
    EXPECT_GT(at(sw.Pixels(), {640, 1060}).b, 0.8f) << "blue half above";
    // On SDL's software renderer (this memory surface) a turned textured quad shows the wrong
    // texels (one colour over the whole quad), so there only the covered area is compared; the
    // two back ends' colours agree on unturned pictures (SpriteDrawsOnBothBackEnds).
    const std::vector<std::uint8_t>* both[] = {&sw.Pixels(), &sdlPx};
    for (const std::vector<std::uint8_t>* px : both) {
        // Adds up the channels, so red and blue both pass as lit and the check depends on the
        // covered area rather than on which texel was picked.
        auto lit = [&](Vector2 p) {
            Color c = at(*px, p);
            return c.r + c.g + c.b > 0.5f;
        };
        EXPECT_TRUE(lit({640, 860}) && lit({640, 1060}));
        EXPECT_FALSE(lit({640, 1200})) << "nothing past the picture's end";
        EXPECT_FALSE(lit({800, 960})) << "the picture is 200 wide across the bone";
    }
    // Counted in pixels, the picture covers 50 x 100 of 129600, about 3.9 percent. One colour over
    // the whole quad gets half of that wrong, about 1.9 percent, so the limit leaves little room
    // beyond it, and a larger picture would need another limit.
    EXPECT_LT(render_test::Compare(sw.Pixels(), sdlPx).fractionOver, 0.02);
    UiSprites::SetLookup(nullptr);
}

}  // namespace
