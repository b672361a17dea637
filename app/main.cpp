// makeover: the game's entry point. For now it runs the headless frame loop.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

int main(int argc, char** argv) {
    int frames = 600;
    unsigned seed = 12345;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    }
    engine::Random::InitState(seed);
    auto& world = engine::World::Get();
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames && !world.QuitRequested(); ++f) world.Frame(1.0 / 60.0);
    world.Quit();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("frames %d elapsed %.3f ms\n", frames, ms);
    return 0;
}
