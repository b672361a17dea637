#pragma once
// Framework::FoldoutAttribute: starts a named fold-out group of fields; foldEverything puts all
// the following fields into the group.

#include <string>

namespace Framework {

struct FoldoutAttribute {
    explicit FoldoutAttribute(std::string name, bool foldEverything = false)
        : Name(std::move(name)), FoldEverything(foldEverything) {}
    std::string Name;
    bool FoldEverything;
};

}  // namespace Framework
