/*
 * Measures SVG text against limits in a single scan, without parsing it into a tree. The scan
 * counts tags, gradient stops and the numbers in path data, and a helper looks inside each
 * gradient tag it meets. The verdicts come after the loop, in a fixed order, so a text that passes
 * several limits reports one of them. The file variant checks the size on disk first, then hands
 * the contents to the text variant.
 */
#include "engine/assets/SvgBounds.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string Past(std::size_t count, const char* what, std::size_t limit) {
    return std::to_string(count) + " " + what + " (at most " + std::to_string(limit) + ")";
}

// Numbers in an attribute value: each run of digits (with its sign, point and exponent) is one.
std::size_t CountNumbers(std::string_view value) {
    std::size_t n = 0;
    bool inNumber = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        const bool digit = std::isdigit(c) != 0;
        const bool exponent = inNumber && (c == 'e' || c == 'E');
        if (digit && !inNumber) ++n;
        // Steps over the exponent's sign, which would otherwise end the number and make its digits
        // count as a second one.
        if (exponent && i + 1 < value.size() && (value[i + 1] == '-' || value[i + 1] == '+')) ++i;
        inNumber = digit || exponent || (inNumber && c == '.');
    }
    return n;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

// A gradient element starting at `at` ('<') that has no stop of its own and names no other
// gradient to take them from: the rasteriser reads past its stop list on such a gradient.
bool GradientWithoutStops(std::string_view text, std::size_t at) {
    for (std::string_view kind : {std::string_view("linearGradient"), std::string_view("radialGradient")}) {
        if (text.compare(at + 1, kind.size(), kind) != 0) continue;
        const std::size_t tagEnd = text.find('>', at);
        // An unfinished tag has no attributes or body to judge, so it is not reported.
        if (tagEnd == std::string_view::npos) return false;
        const std::string_view tag = text.substr(at, tagEnd - at + 1);
        // Matches "xlink:href" as well as plain "href".
        if (tag.find("href") != std::string_view::npos) return false;
        if (tag.size() >= 2 && tag[tag.size() - 2] == '/') return true;
        // Without a closing tag the body runs to the end of the text.
        const std::size_t close = text.find("</" + std::string(kind), tagEnd);
        const std::size_t bodyEnd = close == std::string_view::npos ? text.size() : close;
        return text.substr(tagEnd, bodyEnd - tagEnd).find("<stop") == std::string_view::npos;
    }
    return false;
}

}  // namespace

std::string SvgBoundsFault(std::string_view text, const SvgLimits& limits) {
    if (text.size() > limits.bytes) return Past(text.size(), "bytes", limits.bytes);
    std::size_t elements = 0, stops = 0, points = 0;
    bool stoplessGradient = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
            ++elements;
            // The character after "stop" must end the name, so a longer tag name beginning with
            // "stop" adds to elements only.
            if (text.compare(i + 1, 4, "stop") == 0 && (i + 5 >= text.size() || !IsNameChar(text[i + 5])))
                ++stops;
            if (GradientWithoutStops(text, i)) stoplessGradient = true;
        } else if (c == '=' && i > 0) {
            // An attribute: its name ends right before the '=' (spaces allowed), its value is quoted.
            std::size_t end = i;
            while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
            std::size_t start = end;
            while (start > 0 && IsNameChar(text[start - 1])) --start;
            const std::string_view name = text.substr(start, end - start);
            std::size_t q = i + 1;
            while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
            if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) continue;
            const std::size_t close = text.find(text[q], q + 1);
            // An unclosed quote ends the scan; what was counted so far is still held against the
            // limits below.
            if (close == std::string_view::npos) break;
            if (name == "d" || name == "points") points += CountNumbers(text.substr(q + 1, close - q - 1));
            // Jumps to the closing quote, so a '<' or '=' inside a value is not taken for markup.
            i = close;
        }
    }
    if (elements > limits.elements) return Past(elements, "elements", limits.elements);
    if (points > limits.points) return Past(points, "path points", limits.points);
    if (stops > limits.stops) return Past(stops, "gradient stops", limits.stops);
    if (stoplessGradient) return "a gradient without stops";
    return "";
}

std::string SvgFileBoundsFault(const std::string& path, const SvgLimits& limits) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return "";
    // Refused before the file is opened, so an oversized picture is not read into memory.
    if (size > limits.bytes) return Past(static_cast<std::size_t>(size), "bytes", limits.bytes);
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream ss;
    ss << in.rdbuf();
    return SvgBoundsFault(ss.str(), limits);
}

}  // namespace engine
