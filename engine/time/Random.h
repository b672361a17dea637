#pragma once
// The engine's one gameplay random generator, seedable (--seed, tests). Range(int a, int b) is
// uniform in [a, b); Range(float a, float b) uniform in [a, b]. Visual effects use their own
// generators (RandomStream) so looks never shift gameplay draws.

#include <cstdint>
#include <random>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 12345) : _gen(seed) {}
    void Seed(std::uint32_t seed) { _gen.seed(seed); }
    // [a, b); returns a when b <= a.
    int Range(int a, int b);
    // [a, b]
    float Range(float a, float b);
    // [0, 1]
    float Value() { return Range(0.0f, 1.0f); }
    std::uint32_t Next() { return static_cast<std::uint32_t>(_gen()); }

private:
    std::mt19937 _gen;
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
    static RandomStream& Stream();
};

}  // namespace engine
