#pragma once
// Framework::ConditionalFieldAttribute: a field shown only while the field named fieldToCheck
// holds one of the compare values (with inverse: none of them). The values are kept as text:
// each value's text form, upper-cased, in the given order (true -> "TRUE", 3 -> "3").

#include <string>
#include <vector>

#include "game/framework/text/StringExtension.h"
#include "game/framework/text/TypeText.h"

namespace Framework {

struct ConditionalFieldAttribute {
    template <class... V>
    explicit ConditionalFieldAttribute(std::string fieldToCheck, bool inverse = false,
                                       const V&... compareValues)
        : FieldToCheck(std::move(fieldToCheck)), Inverse(inverse) {
        (CompareValues.push_back(StringExtension::ToUpper(ValueText(compareValues))), ...);
    }
    std::string FieldToCheck;
    bool Inverse;
    std::vector<std::string> CompareValues;
};

}  // namespace Framework
