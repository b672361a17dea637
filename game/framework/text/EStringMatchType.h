#pragma once
// How a name is matched against a pattern (StringExtension::IsMatchWith).

#include "engine/core/Fields.h"

namespace Framework {

enum class EStringMatchType {
    Exactly = 0,
    Exactly_IgnoreCase = 1,
    Contains = 2,
    Contains_IgnoreCase = 3,
};

}  // namespace Framework

ENGINE_ENUM(Framework::EStringMatchType, {"Exactly", 0}, {"Exactly_IgnoreCase", 1}, {"Contains", 2},
            {"Contains_IgnoreCase", 3});
