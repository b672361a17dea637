#pragma once
// Framework::EnumHelper: an enumeration's values and names, from its engine declaration
// (ENGINE_ENUM, the one the Fields declarations read), in ascending value order.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Framework {

struct EnumHelper {
    template <class T>
    static std::map<int, std::string> ConvertToDictionaryKeyInt() {
        std::map<int, std::string> out;
        for (const auto& [name, v] : engine::EnumTraits<T>::Desc().values) out.emplace(v, name);
        return out;
    }
    template <class T>
    static std::map<std::string, T> ConvertToDictionaryKeyString() {
        std::map<std::string, T> out;
        for (const auto& [name, v] : engine::EnumTraits<T>::Desc().values)
            out.emplace(name, static_cast<T>(v));
        return out;
    }
    template <class T>
    static std::vector<int> ConvertToListInt() {
        std::vector<int> out;
        for (const auto& [name, v] : engine::EnumTraits<T>::Desc().values) out.push_back(v);
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace Framework
