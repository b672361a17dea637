#pragma once
// Guarded JSON parsing for every reader of files and stored text.
//
// The library's parser throws more than its parse errors: a number too large for a double
// (1e999) throws an out-of-range error, and a deep nest of arrays or objects parses fine but then
// overflows the stack in whatever walks the tree recursively (printing, copying, comparing,
// describing a value in a fault). ParseJson turns all of that into a fault text, never an
// exception: a nest deeper than kMaxJsonDepth is refused before the tree is built, and a value
// the library cannot represent is named by its JSON pointer ("/steps/3/StepIndex").

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than any file or record the game writes (a few levels), far from the stack's end.
inline constexpr int kMaxJsonDepth = 128;

// The fault of a text nested deeper than `limit` (arrays and objects, outside strings), or "".
std::string JsonDepthFault(std::string_view text, int limit = kMaxJsonDepth);

// Parses `text` into `out`. On a fault returns false and sets `error` to a text that starts with
// "malformed JSON: " (syntax), "nesting too deep: " or "value out of range at <pointer>: ".
// `callback` is the library's parse callback (may be empty); an exception thrown from it is
// caught as a fault too.
template <class JsonT>
bool ParseJson(std::string_view text, JsonT& out, std::string& error,
               typename JsonT::parser_callback_t callback = nullptr);

// As ParseJson, and calls `repeated(name)` for every name given twice in one object (the library
// keeps the last one). It costs what a plain parse costs: the library's parse callback, the other
// way to watch names, walks an object's members again at the end of every member that is itself
// an object, which is quadratic in a catalogue of a thousand entries.
bool ParseJsonNoticingRepeats(std::string_view text, nlohmann::json& out, std::string& error,
                              const std::function<void(const std::string&)>& repeated);

extern template bool ParseJson<nlohmann::json>(std::string_view, nlohmann::json&, std::string&,
                                               nlohmann::json::parser_callback_t);
extern template bool ParseJson<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&,
                                                       std::string&,
                                                       nlohmann::ordered_json::parser_callback_t);

}  // namespace engine
