/*
 * Turns JSON values into vectors and colours, and floats into doubles fit for writing back. Each
 * reader picks the array or object form by the value's type and fills a local through the shared
 * number and key helpers. It assigns the caller's output only once every part has passed, so a
 * failed read leaves the old value intact.
 */
#include "engine/assets/JsonValues.h"

#include <charconv>
#include <cstdlib>

namespace engine::json_values {

namespace {
bool Num(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// A missing optional key counts as success and leaves out at the default its caller gave it; a key
// that is present must still hold a number.
bool Member(const nlohmann::json& j, const char* key, float& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) return !required;
    return Num(*it, out);
}

// Only the listed keys may appear in an {x,y,...} object.
bool OnlyKeys(const nlohmann::json& j, std::initializer_list<const char*> keys) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : keys)
            if (it.key() == k) ok = true;
        if (!ok) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ReadVec2(const nlohmann::json& j, Vector2& out) {
    Vector2 v;
    if (j.is_array()) {
        // The size test comes first because indexing a const JSON array past its end is undefined.
        if (j.size() != 2 || !Num(j[0], v.x) || !Num(j[1], v.y)) return false;
    } else if (j.is_object()) {
        if (!OnlyKeys(j, {"x", "y"}) || !Member(j, "x", v.x, true) || !Member(j, "y", v.y, true))
            return false;
    } else {
        return false;
    }
    out = v;
    return true;
}

bool ReadVec3(const nlohmann::json& j, Vector3& out) {
    Vector3 v;
    if (j.is_array()) {
        if (j.size() < 2 || j.size() > 3 || !Num(j[0], v.x) || !Num(j[1], v.y)) return false;
        if (j.size() == 3 && !Num(j[2], v.z)) return false;
    } else if (j.is_object()) {
        if (!OnlyKeys(j, {"x", "y", "z"}) || !Member(j, "x", v.x, true) || !Member(j, "y", v.y, true) ||
            !Member(j, "z", v.z, false))
            return false;
    } else {
        return false;
    }
    out = v;
    return true;
}

bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Digits are taken in pairs after the '#', and the length test above guarantees that i + 1
    // exists. "E8" gives 14 * 16 + 8 = 232, so 232 / 255 = about 0.91. With seven characters c[3]
    // stays 1, fully opaque.
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    Color c;
    if (j.is_string()) return ParseHexColor(j.get<std::string>(), out);
    if (j.is_array()) {
        if (j.size() < 3 || j.size() > 4 || !Num(j[0], c.r) || !Num(j[1], c.g) || !Num(j[2], c.b))
            return false;
        if (j.size() == 4 && !Num(j[3], c.a)) return false;
    } else if (j.is_object()) {
        if (!OnlyKeys(j, {"r", "g", "b", "a"}) || !Member(j, "r", c.r, true) || !Member(j, "g", c.g, true) ||
            !Member(j, "b", c.b, true) || !Member(j, "a", c.a, false))
            return false;
    } else {
        return false;
    }
    out = c;
    return true;
}

// Goes through the shortest decimal text because widening 0.1f directly would give
// 0.10000000149011612. to_chars writes no terminator, so one is added before strtod reads the
// buffer.
double FloatToJson(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof(buf), v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace engine::json_values
