#pragma once
// Framework::TypeExtensions: type tests over our Fields declarations, the engine's reflection.
//
//   IsEngineSerializable<T>()   false for abstract types; true for components (engine objects),
//                               enumerations, the primitive set (bool, the integer types, char,
//                               float, double, string), the engine's value types (Vector2,
//                               Vector3, Rect, Color) and records that declare at least one field.
//   InheritsFrom<T, Base>()     T is Base or derives from it.
//   IsSubclassOfRawGeneric<G, T>()  T, or one of its bases, is an instance of the template G.
//   GetSerializedFields(c)      the names of the fields a component declares, in order.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Framework {

struct TypeExtensions {
    template <class T>
    static constexpr bool IsPrimitive() {
        return std::is_same_v<T, bool> || std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> ||
               std::is_same_v<T, char> || std::is_same_v<T, double> || std::is_same_v<T, float> ||
               std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
               std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
               std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
               std::is_same_v<T, std::string>;
    }
    template <class T>
    static constexpr bool IsEngineValueType() {
        return std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
               std::is_same_v<T, engine::Rect> || std::is_same_v<T, engine::Color>;
    }

    template <class T>
    static bool IsEngineSerializable() {
        if constexpr (std::is_abstract_v<T>)
            return false;
        else if constexpr (std::is_base_of_v<engine::Object, T>)
            return true;
        else if constexpr (std::is_enum_v<T> || IsPrimitive<T>() || IsEngineValueType<T>())
            return true;
        else if constexpr (engine::HasFields<T>::value)
            return CountFields<T>() > 0;
        else
            return false;
    }

    template <class T, class Base>
    static constexpr bool InheritsFrom() {
        return std::is_base_of_v<Base, T> || std::is_same_v<T, Base>;
    }

    template <template <class...> class G, class T>
    static constexpr bool IsSubclassOfRawGeneric() {
        return decltype(MatchesGeneric<G>(static_cast<const T*>(nullptr)))::value;
    }

    static std::vector<std::string> GetSerializedFields(engine::Component& component);
    template <class T>
    static std::vector<std::string> GetSerializedFields(T& record) {
        NameCollector names;
        record.Fields(names);
        return names.names;
    }

private:
    template <template <class...> class G, class... A>
    static std::true_type MatchesGeneric(const G<A...>*);
    template <template <class...> class G>
    static std::false_type MatchesGeneric(...);

    struct NameCollector : engine::NullFieldVisitor {
        std::vector<std::string> names;
        void Bool(const char* n, bool&) override { names.push_back(n); }
        void Int(const char* n, int&) override { names.push_back(n); }
        void Float(const char* n, float&) override { names.push_back(n); }
        void String(const char* n, std::string&, engine::AssetKind) override { names.push_back(n); }
        void Vec2(const char* n, engine::Vector2&) override { names.push_back(n); }
        void Vec3(const char* n, engine::Vector3&) override { names.push_back(n); }
        void ColorValue(const char* n, engine::Color&) override { names.push_back(n); }
        void Enum(const char* n, int&, const engine::EnumDesc&) override { names.push_back(n); }
        void Reference(const char* n, engine::RefSlot&) override { names.push_back(n); }
        void List(const char* n, engine::ListAccess&) override { names.push_back(n); }
        void Record(const char* n, engine::RecordAccess&) override { names.push_back(n); }
        void Events(const char* n, engine::EventListBase&) override { names.push_back(n); }
    };
    template <class T>
    static std::size_t CountFields() {
        if constexpr (std::is_default_constructible_v<T>) {
            T probe{};
            return GetSerializedFields(probe).size();
        } else {
            return 1;
        }
    }
};

}  // namespace Framework
