// The SVG picture path: the bounds check and the rasteriser behind it, on any text. A picture the
// bounds accept must rasterise in bounded time (the fuzzer's timeout) or fail cleanly.

#include "engine/assets/SvgBounds.h"
#include "engine/render/ImageCache.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string text = fuzz::Text(data, size);
    const bool within = engine::SvgBoundsFault(text).empty();
    auto img = engine::render::RasteriseSvg(text, 64, 48);
    if (!within) fuzz::Require(img == nullptr);
    if (img)
        fuzz::Require(img->width > 0 && img->height > 0 &&
                      img->pixels.size() == std::size_t(img->width) * img->height * 4);
    return 0;
}
