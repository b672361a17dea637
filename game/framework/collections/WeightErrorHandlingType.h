#pragma once
// How a WeightedList treats a weight below 1 when it enters the list.

namespace Framework {

enum class WeightErrorHandlingType {
    SetWeightToOne = 0,
    ThrowExceptionOnAdd = 1,
};

}  // namespace Framework
