/*
 * Rereads a float through its shortest decimal text: 0.8f is written as "0.8" and parsed as the
 * double 0.8.
 */
#include "game/framework/time/FrameWaitHelpers.h"

#include <charconv>
#include <cstdlib>
#include <string>

double FrameWaitHelpers::AsWritten(float seconds) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf) - 1, seconds);
    if (r.ec != std::errc()) return static_cast<double>(seconds);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}
