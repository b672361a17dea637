#pragma once
// Framework::LayerMaskHelper: masks made from layer names or numbers (see LayerMaskExtension).

#include <string>
#include <vector>

namespace Framework {

struct LayerMaskHelper {
    static int NamesToMask(const std::vector<std::string>& names);
    // Numbers outside 0..31 add nothing.
    static int LayerNumbersToMask(const std::vector<int>& numbers);
    static int Create(const std::vector<std::string>& names) { return NamesToMask(names); }
    static int Create(const std::vector<int>& numbers) { return LayerNumbersToMask(numbers); }
};

}  // namespace Framework
