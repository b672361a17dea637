#pragma once
// Text forms shared by the utility library: the display name of a type (what ToString of a
// generic container prints) and the text of a value.
//
// TypeDisplayName<T>() gives the runtime's short names for the built-in types (String, Int32,
// Single, ...), T::kTypeName for registered classes, else the compiler's type name.

#include <spdlog/fmt/fmt.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Fields.h"

namespace Framework {

template <class T>
std::string TypeDisplayName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, char>)
        return "Char";
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return "SByte";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "Int16";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return "UInt16";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "UInt32";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return "UInt64";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (requires { T::kTypeName; })
        return T::kTypeName;
    else
        return typeid(T).name();
}

// The text of a value: strings as they are, booleans as True/False, numbers in their shortest
// form, declared enumerations by name (else their number), anything else through fmt or <<.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { engine::EnumTraits<T>::Desc(); }) {
            if (const char* n = engine::EnumTraits<T>::Desc().NameOf(static_cast<int>(value))) return n;
        }
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", value);
    else {
        std::ostringstream os;
        os << value;
        return os.str();
    }
}

}  // namespace Framework
