#pragma once
// Framework::SeparatorAttribute: a separator line above a field, optionally titled.

#include <string>

namespace Framework {

struct SeparatorAttribute {
    explicit SeparatorAttribute(std::string title = "", bool withOffset = false, int colorIndex = 0)
        : Title(std::move(title)), WithOffset(withOffset), ColorIndex(colorIndex) {}
    std::string Title;
    bool WithOffset;
    int ColorIndex;
};

}  // namespace Framework
