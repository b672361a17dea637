#pragma once
// Reading engine value types from JSON, shared by the asset catalogues and the template loader.
//   Vector2: [x, y] or {"x":..,"y":..}
//   Vector3: [x, y, z], [x, y] (z = 0) or {"x":..,"y":..,"z":..}
//   Color:   "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] (0..1) or {"r":..,"g":..,"b":..,"a":..}
// Each reader returns false (and leaves the output alone) when the value has another shape.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::json_values {

bool ReadVec2(const nlohmann::json& j, Vector2& out);
bool ReadVec3(const nlohmann::json& j, Vector3& out);
bool ReadColor(const nlohmann::json& j, Color& out);
// "#RRGGBB" or "#RRGGBBAA" (case-insensitive hex).
bool ParseHexColor(const std::string& text, Color& out);
// A short description of what a JSON value is, for messages: "a string", "a number 3", "an array"...
std::string Describe(const nlohmann::json& j);
// A float as the shortest decimal that reads back as the same float (0.1f -> 0.1).
double FloatToJson(float v);

}  // namespace engine::json_values
