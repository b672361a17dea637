#pragma once
// How big and how complex an SVG picture may be. The rasteriser's time grows with the points of
// its paths and the stops of its gradients; a picture of a million path points blocks the frame
// that first draws it for minutes. Pictures past these bounds are refused: the validator reports
// them and the renderer draws them as an unreadable picture (neutral grey), never rasterising them.
// The shipped pictures use well under a tenth of each bound.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct SvgLimits {
    std::size_t bytes = 1u << 20;  // file size
    std::size_t elements = 5000;   // tags
    std::size_t points = 50000;    // numbers in path data ("d") and point lists ("points")
    std::size_t stops = 256;       // gradient stops
};

// What is past the bounds ("40000 gradient stops (at most 256)"), or "" when the text is within.
std::string SvgBoundsFault(std::string_view text, const SvgLimits& limits = {});
// The same for a file; also "" when the file cannot be read (that is a fault of its own).
std::string SvgFileBoundsFault(const std::string& path, const SvgLimits& limits = {});

}  // namespace engine
