#pragma once
// Paths into the source tree the test programs were configured from: the shipped assets, the test
// fixtures. Tests find their files here rather than next to __FILE__, which a compiler cache may
// have turned into a path relative to some build folder, and which changes when a test moves.

#include <string>
#include <string_view>

namespace support {

// <source root>/<relative>.
std::string SourcePath(std::string_view relative = "");
// <source root>/tests/fixtures/<relative>.
std::string FixturePath(std::string_view relative = "");
// The whole text of a fixture file; empty (and a test failure) when it cannot be read.
std::string ReadFixture(std::string_view relative);

}  // namespace support
