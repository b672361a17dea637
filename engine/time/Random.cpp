/*
 * Turns raw 32-bit generator draws into ranged values, with Random forwarding to one shared
 * stream.
 */
#include "engine/time/Random.h"

namespace engine {

int RandomStream::Range(int a, int b) {
    // An empty range returns without using up a draw.
    if (b <= a) return a;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Scales the draw without a modulo: Range(10, 13) has span 3, so a draw of 2^31 gives 1 and
    // the result is 11.
    std::uint64_t r = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(r));
}

float RandomStream::Range(float a, float b) {
    double u = static_cast<double>(Next()) / 4294967295.0;
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

RandomStream& Random::Stream() {
    static RandomStream s(12345);
    return s;
}

void Random::InitState(std::uint32_t seed) {
    Stream().Seed(seed);
}
int Random::Range(int a, int b) {
    return Stream().Range(a, b);
}
float Random::Range(float a, float b) {
    return Stream().Range(a, b);
}
float Random::value() {
    return Stream().Value();
}

}  // namespace engine
