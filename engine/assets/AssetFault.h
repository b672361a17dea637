#pragma once
// A fault of one asset file: the file's path and what is wrong with it.

#include <string>

namespace engine {

struct AssetFault {
    std::string file;
    std::string message;
    std::string ToString() const { return file + ": " + message; }
};

}  // namespace engine
