#pragma once
// JSON records on nlohmann::ordered_json.
//
// A record is any struct with the engine's field declaration (see Fields.h):
//
//     struct LevelProgress {
//         int LevelIndex = 0;
//         bool IsUnlocked = false;
//         void Fields(engine::FieldVisitor& v) {
//             v.Field("LevelIndex", LevelIndex);
//             v.Field("IsUnlocked", IsUnlocked);
//         }
//     };
//
// Writing gives the declared fields in declaration order, compact (no whitespace): bool as
// true/false, int in decimal, float in its shortest round-trip form with "." (2.5, 0.1, 1e-05,
// 100.0, 1e+10; a non-finite float is written as null), strings with full JSON escaping and non-ASCII as raw
// UTF-8, enums as their number, Vector2/Vector3/Color as {"x","y"[,"z"]} / {"r","g","b","a"},
// nested records as objects and lists as arrays. References and event lists are not data and
// are left out.
//
// Reading allows whitespace, leaves members missing from the text at their current (default)
// values and ignores unknown members. A member of the wrong type (a string for an int, a float
// for an int, an int out of range, ...) or malformed JSON fails the whole read: the result says
// what and where, and a copyable record is left untouched. Ill-formed UTF-8 in the text is
// replaced by U+FFFD before parsing, so a damaged string costs only its damaged characters.
// Nothing here throws.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine::JsonRecord {

using Json = nlohmann::ordered_json;

// Outcome of a read: ok, or the first problem found ("LevelProgress[1].IsUnlocked: expected
// boolean, got string"). Callers log the error and treat the record as absent.
struct Result {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static Result Ok() { return {}; }
    static Result Fail(std::string message) { return {false, std::move(message)}; }
};

// Parses JSON text (whitespace allowed, a leading UTF-8 byte order mark skipped).
Result Parse(std::string_view text, Json& out);
// Compact text: no whitespace, raw UTF-8, members in insertion order, floating-point numbers in
// their shortest round-trip form.
std::string Dump(const Json& value);

namespace detail {
void WriteFields(RecordAccess& record, Json& out);
Result ReadFields(const Json& in, RecordAccess& record, const std::string& path);
void WriteList(ListAccess& list, Json& out);
Result ReadList(const Json& in, ListAccess& list, const std::string& path);
}  // namespace detail

// The record as a JSON object.
template <class T>
Json ToJson(const T& record) {
    static_assert(HasFields<T>::value, "a JSON record declares Fields(FieldVisitor&)");
    Json out = Json::object();
    // The writer only reads the fields; the visitor interface takes them by reference.
    StructAccess<T> access(const_cast<T&>(record));
    detail::WriteFields(access, out);
    return out;
}

// Fills the record from a JSON object (see the rules above).
template <class T>
Result FromJson(const Json& in, T& record) {
    static_assert(HasFields<T>::value, "a JSON record declares Fields(FieldVisitor&)");
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
        T copy = record;
        StructAccess<T> access(copy);
        Result r = detail::ReadFields(in, access, "");
        if (r) record = std::move(copy);
        return r;
    } else {
        StructAccess<T> access(record);
        return detail::ReadFields(in, access, "");
    }
}

// Compact JSON text of the record.
template <class T>
std::string Write(const T& record) {
    return Dump(ToJson(record));
}

template <class T>
Result Read(std::string_view text, T& record) {
    Json j;
    if (Result r = Parse(text, j); !r) return r;
    return FromJson(j, record);
}

// The list wrapper {"Items":[...]} for a list of records (or of plain values).
template <class T>
std::string WriteItems(const std::vector<T>& items) {
    Json list = Json::array();
    VectorAccess<T> access(const_cast<std::vector<T>&>(items));
    detail::WriteList(access, list);
    Json out = Json::object();
    out["Items"] = std::move(list);
    return Dump(out);
}

// Reads {"Items":[...]}; a missing "Items" member leaves the list as it is.
template <class T>
Result ReadItems(std::string_view text, std::vector<T>& items) {
    Json j;
    if (Result r = Parse(text, j); !r) return r;
    if (!j.is_object()) return Result::Fail(std::string("expected object, got ") + j.type_name());
    auto it = j.find("Items");
    if (it == j.end()) return Result::Ok();
    std::vector<T> copy = items;
    VectorAccess<T> access(copy);
    Result r = detail::ReadList(*it, access, "Items");
    if (r) items = std::move(copy);
    return r;
}

}  // namespace engine::JsonRecord
