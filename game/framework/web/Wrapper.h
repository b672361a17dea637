#pragma once
// Framework::Wrapper<T>: the {"Items":[...]} shape the JSON object reader fills from a wrapped
// array (GoogleSheetHelper::WrapArray).

#include <vector>

#include "engine/core/Fields.h"

namespace Framework {

template <class T>
struct Wrapper {
    std::vector<T> Items;
    void Fields(engine::FieldVisitor& v) { v.Field("Items", Items); }
};

}  // namespace Framework
