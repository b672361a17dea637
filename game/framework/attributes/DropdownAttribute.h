#pragma once
// Framework::DropdownAttribute: a field chosen from a drop-down list of values (of any type).

#include <any>
#include <vector>

namespace Framework {

struct DropdownAttribute {
    explicit DropdownAttribute(std::vector<std::any> dropdownValues)
        : DropdownValues(std::move(dropdownValues)) {}
    std::vector<std::any> DropdownValues;
};

}  // namespace Framework
