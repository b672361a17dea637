#pragma once
// What every fuzz target shares: quiet logs (a fault per input would drown the fuzzer's output and
// slow it down) and, where a reader checks names against them, the shipped asset catalogues.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace fuzz {

inline void Quiet() {
    engine::Log::SetConsole(false);
}

inline void LoadShippedAssets() {
    Quiet();
    engine::Assets::Load(engine::Assets::ResolveDir(), false);
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A broken promise of the code under test: stops the run with the input saved.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
