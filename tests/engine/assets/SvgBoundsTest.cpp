/*
 * Runs small SVG texts through engine::SvgBoundsFault under deliberately tiny limits and compares
 * the message it returns, where an empty one means the picture is within bounds. Each row of a
 * single table pairs a text with its expected message, and the loop checks the rows independently.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SvgBounds.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(SvgBounds, EachBoundIsCountedAsTheRasteriserWouldSeeIt) {
    // In order: bytes, elements, path numbers and gradient stops. A count equal to its limit
    // passes.
    const engine::SvgLimits limits{1000, 10, 8, 2};
    struct Case {
        const char* name;
        std::string text;
        const char* fault;  // "" within bounds
    };
    // The root tag counts too, so ten <g/> make 11 elements, and the 11 characters of the svg tags
    // bring 1000 spaces to 1011 bytes. "-2e-3" is one number, which gives that path 9.
    const Case cases[] = {
        {"a small picture", R"(<svg><path d="M0 0 L10 10 Z"/><rect x="1" y="2"/></svg>)", ""},
        {"too many bytes", "<svg>" + std::string(1000, ' ') + "</svg>", "1011 bytes (at most 1000)"},
        {"too many elements", "<svg>" + Repeat("<g/>", 10) + "</svg>", "11 elements (at most 10)"},
        {"too many path numbers", R"(<svg><path d="M0 0 L1.5 -2e-3 3,4 5 6 7"/></svg>)",
         "9 path points (at most 8)"},
        {"point lists count too", R"(<svg><polygon points="0,0 1,1 2,2 3,3 4"/></svg>)",
         "9 path points (at most 8)"},
        {"numbers outside path data do not count", R"(<svg width="100" height="200" x="3" y="4" rx="5"/>)",
         ""},
        {"too many stops", R"(<svg><stop offset="0"/><stop/><stop/></svg>)", "3 gradient stops (at most 2)"},
        {"a stop-like tag is no stop", R"(<svg><stopper/><stopper/><stopper/></svg>)", ""},
        // The rasteriser reads past the stop list of a gradient that has none.
        {"a closed gradient with no stops", R"(<svg><linearGradient id="g"/><stop/></svg>)",
         "a gradient without stops"},
        {"a gradient whose body has no stop", R"(<svg><radialGradient id="g"></radialGradient></svg>)",
         "a gradient without stops"},
        {"a gradient with its stops", R"(<svg><linearGradient id="g"><stop/></linearGradient></svg>)", ""},
        {"a gradient taking another's stops", R"(<svg><linearGradient id="h" href="#g"/></svg>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::SvgBoundsFault(c.text, limits), c.fault);
    }
}

}  // namespace
