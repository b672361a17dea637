#pragma once
// Framework::StringExtension: matching, camel-case splitting, capitalising and float parsing.
// Case rules are ordinal: ASCII and Latin-1 letters (U+00C0..U+00FF) change case and count as
// lower-case letters; every other character is "not a lower-case letter".

#include <string>
#include <string_view>

#include "game/framework/text/EStringMatchType.h"

namespace Framework {

struct StringExtension {
    // Exactly: ordinal equality; Exactly_IgnoreCase: equality ignoring case; Contains: substring;
    // Contains_IgnoreCase: Contains(text, pattern, true); any other value: as Exactly.
    static bool IsMatchWith(std::string_view text, std::string_view pattern, EStringMatchType matchType);
    // With ignoreCase both strings are lower-cased first; then an ordinal substring test.
    static bool Contains(std::string_view source, std::string_view toFind, bool ignoreCase);
    // "myHTMLParser" -> "My HTML Parser": a space before a capital that starts a word after
    // other capitals, a space between a lower-case letter and what follows it, then the first
    // character upper-cased. Empty text is returned as it came.
    static std::string SplitCamelCase(std::string_view text);
    // Null throws std::invalid_argument("input"); a first character that is already upper-case
    // (or not a letter that has an upper case) leaves the text as it is.
    static std::string CapitalizeFirstChar(const char* input);
    static std::string CapitalizeFirstChar(std::string_view input);
    // Invariant culture: surrounding white space, a sign, a decimal point and an exponent.
    // False, and value 0, when the whole text is not one number.
    static bool TryParseToFloat(std::string_view text, float& value);

    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
};

}  // namespace Framework
