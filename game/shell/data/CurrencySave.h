#pragma once
// Content of the currency record: one balance per CurrencyType, by its number.

#include <vector>

#include "engine/core/Fields.h"

struct CurrencySave {
    std::vector<int> dataList;

    void Fields(engine::FieldVisitor& v) { v.Field("dataList", dataList); }
};
