#pragma once
// The error of an operation an object does not allow (a write through a read-only view).

#include <stdexcept>
#include <string>

namespace Framework {

class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Framework
