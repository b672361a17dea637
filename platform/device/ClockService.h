#pragma once
// The phone's local date and time.

#include "platform/device/LocalDateTime.h"

namespace platform {

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual LocalDateTime Now() const = 0;
};

}  // namespace platform
