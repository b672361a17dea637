/*
 * Joins names to the source root fixed at compile time and reads fixture text through the same
 * path rule.
 */
#include "tests/support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef MAKEOVER_SOURCE_DIR
#error "MAKEOVER_SOURCE_DIR must name the source root (set by tests/CMakeLists.txt)"
#endif

namespace support {

std::string SourcePath(std::string_view relative) {
    // An absolute `relative` replaces the root, as the path operator defines. Normalising is
    // purely textual: "a/../b" becomes "b" without looking at the disk.
    return (std::filesystem::path(MAKEOVER_SOURCE_DIR) / relative).lexically_normal().string();
}

std::string FixturePath(std::string_view relative) {
    return (std::filesystem::path(MAKEOVER_SOURCE_DIR) / "tests" / "fixtures" / relative)
        .lexically_normal()
        .string();
}

std::string ReadFixture(std::string_view relative) {
    const std::string path = FixturePath(relative);
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "cannot read the fixture " << path;
        return "";
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace support
