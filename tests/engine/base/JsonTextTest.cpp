/*
 * Checks that ParseJson reports trouble through its return value and error text instead of
 * throwing, for syntax errors, numbers too large for a double, excessive nesting and a throwing
 * callback. A table runs against both the ordered and the plain nlohmann type, since both must
 * give the same answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/JsonText.h"

using namespace engine;

namespace {

std::string Nest(int depth) {
    // Nest(3) is "[[[]]]": valid JSON whose only possible fault is its depth.
    return std::string(depth, '[') + std::string(depth, ']');
}

// A fault is matched by its opening words and by a piece found anywhere in it, so the library's
// own wording may vary. An empty faultHas matches any message.
struct Case {
    const char* name;
    std::string text;
    const char* faultStart;  // nullptr: parses
    const char* faultHas;
};

TEST(JsonText, EveryFaultIsReturnedNotThrown) {
    // Places are JSON pointers: array indexes start at 0, and in a key "~" becomes "~0" and "/"
    // becomes "~1", so "a/b~" reads "a~1b~0". The bracket row also holds an escaped quote, which
    // must not end the string early.
    const Case cases[] = {
        {"plain object", R"({"a": [1, 2.5, "x"]})", nullptr, ""},
        {"syntax error", R"({"a": )", "malformed JSON: ", "parse_error"},
        {"overflow in an object member", R"({"steps": [{"StepIndex": 1}, {"StepIndex": 1e999}]})",
         "value out of range at /steps/1/StepIndex: ", "1e999"},
        {"overflow after a nested array", R"({"a": [[1, 2], [3]], "rect": [0, -1e400]})",
         "value out of range at /rect/1: ", "-1e400"},
        {"overflow at the top", "1e999", "value out of range at /: ", ""},
        {"key with a slash and a tilde", R"({"a/b~": 2e308})", "value out of range at /a~1b~0: ", ""},
        {"nesting at the limit", Nest(kMaxJsonDepth), nullptr, ""},
        {"nesting past the limit", Nest(kMaxJsonDepth + 1), "nesting too deep: ", "128"},
        {"very deep nesting", Nest(200000), "nesting too deep: ", ""},
        {"brackets inside strings do not count", "[\"" + std::string(1000, '[') + "\\\"\"]", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool ordered : {false, true}) {
            std::string error;
            bool ok;
            if (ordered) {
                nlohmann::ordered_json j;
                ok = ParseJson(c.text, j, error);
            } else {
                nlohmann::json j;
                ok = ParseJson(c.text, j, error);
            }
            if (!c.faultStart) {
                EXPECT_TRUE(ok) << error;
                continue;
            }
            EXPECT_FALSE(ok);
            // rfind from position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(error.rfind(c.faultStart, 0), 0u) << error;
            EXPECT_NE(error.find(c.faultHas), std::string::npos) << error;
        }
    }
}

TEST(JsonText, ACallbackStillSeesEveryKeyAndItsThrowIsAFault) {
    int keys = 0;
    nlohmann::json j;
    std::string error;
    EXPECT_TRUE(ParseJson(R"({"a": 1, "b": {"c": 2}})", j, error,
                          [&](int, nlohmann::json::parse_event_t e, nlohmann::json&) {
                              if (e == nlohmann::json::parse_event_t::key) ++keys;
                              return true;
                          }));
    // The keys a, b and the nested c.
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(j["b"]["c"], 2);

    EXPECT_FALSE(
        ParseJson(R"({"a": 1})", j, error, [](int, nlohmann::json::parse_event_t, nlohmann::json&) -> bool {
            throw std::runtime_error("refused");
        }));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

}  // namespace
