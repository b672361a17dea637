#pragma once
// Reading engine value types from JSON, shared by the asset catalogues and the template loader.
//   Vector2: [x, y] or {"x":..,"y":..}
//   Vector3: [x, y, z], [x, y] (z = 0) or {"x":..,"y":..,"z":..}
//   Color:   "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] (0..1) or {"r":..,"g":..,"b":..,"a":..}
// Each reader returns false (and leaves the output alone) when the value has another shape.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"

namespace engine::json_values {

bool ReadVec2(const nlohmann::json& j, Vector2& out);
bool ReadVec3(const nlohmann::json& j, Vector3& out);
bool ReadColor(const nlohmann::json& j, Color& out);
// "#RRGGBB" or "#RRGGBBAA" (case-insensitive hex).
bool ParseHexColor(const std::string& text, Color& out);
// A short description of what a JSON value is, for messages: "the string \"x\"", "the number 3",
// "an array of 2"... (for json and ordered_json alike).
template <class J>
std::string Describe(const J& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return std::string("the bool ") + (j.template get<bool>() ? "true" : "false");
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + j.dump();
        case nlohmann::json::value_t::string: {
            std::string s = j.template get<std::string>();
            if (s.size() > 60) s = s.substr(0, 57) + "...";
            return "the string \"" + s + "\"";
        }
        case nlohmann::json::value_t::array:
            return "an array of " + std::to_string(j.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a value";
    }
}
// A float as the shortest decimal that reads back as the same float (0.1f -> 0.1).
double FloatToJson(float v);

}  // namespace engine::json_values
