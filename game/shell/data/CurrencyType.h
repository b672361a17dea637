#pragma once
// Currencies of the (unused) currency record.

#include "engine/core/Fields.h"

enum class CurrencyType : int {
    Gold = 0,
};

ENGINE_ENUM(CurrencyType, {"Gold", 0});
