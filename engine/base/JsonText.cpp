/*
 * Parses JSON text and reports faults as strings. Both parse functions first scan the bracket
 * depth, then hand the text to the library. For a value the library refuses, ParseJson parses
 * again with PointerTracker to find where it stands. ParseJsonNoticingRepeats builds the tree
 * through RepeatWatchingBuilder and falls back on ParseJson when that throws, so faults are worded
 * in one place.
 */
#include "engine/base/JsonText.h"

#include <unordered_set>
#include <vector>

namespace engine {

// Counts brackets in one pass without checking that they pair up by kind; syntax is left to the
// parser. An unclosed string runs to the end and gives no fault.
std::string JsonDepthFault(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after the backslash, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 128th open level passes and the 129th is refused.
            if (++depth > limit)
                return "nesting too deep: more than " + std::to_string(limit) +
                       " levels of arrays and objects at byte " + std::to_string(i);
        } else if (c == ']' || c == '}') {
            // A stray closer must not take the depth below zero, or later openers would be
            // undercounted.
            if (depth > 0) --depth;
        }
    }
    return "";
}

namespace {

// Where the parser is, as a JSON pointer, followed through the parse callback's events.
template <class JsonT>
struct PointerTracker {
    struct Frame {
        bool array = false;
        std::string key;
        std::size_t index = 0;
    };
    std::vector<Frame> frames;

    void Done() {  // a value (or a whole container) of the enclosing one is complete
        if (!frames.empty() && frames.back().array) ++frames.back().index;
    }
    // For {"a":[1,1e999]} the array's index becomes 1 after the first value; the second throws
    // before its own event, so the frames read /a/1.
    bool On(nlohmann::detail::parse_event_t event, JsonT& parsed) {
        using E = nlohmann::detail::parse_event_t;
        switch (event) {
            case E::object_start:
                frames.push_back({false, "", 0});
                break;
            case E::array_start:
                frames.push_back({true, "", 0});
                break;
            case E::key:
                if (!frames.empty()) frames.back().key = parsed.template get<std::string>();
                break;
            case E::object_end:
            case E::array_end:
                if (!frames.empty()) frames.pop_back();
                // After the pop, the closed container counts as one finished element of its
                // parent.
                Done();
                break;
            case E::value:
                Done();
                break;
        }
        return true;
    }
    std::string Pointer() const {
        std::string out;
        for (const Frame& f : frames) {
            out += '/';
            if (f.array) {
                out += std::to_string(f.index);
            } else {
                for (char c : f.key) {
                    // JSON pointer escapes: the key a/b~c becomes a~1b~0c.
                    if (c == '~')
                        out += "~0";
                    else if (c == '/')
                        out += "~1";
                    else
                        out += c;
                }
            }
        }
        return out.empty() ? "/" : out;
    }
};

}  // namespace

template <class JsonT>
bool ParseJson(std::string_view text, JsonT& out, std::string& error,
               typename JsonT::parser_callback_t callback) {
    if (std::string deep = JsonDepthFault(text); !deep.empty()) {
        error = std::move(deep);
        return false;
    }
    try {
        // Assigned only when the parse succeeds, so a fault leaves out as it was.
        out = JsonT::parse(text.begin(), text.end(), callback);
        return true;
    } catch (const typename JsonT::parse_error& e) {
        // This handler must stay ahead of the one for exception, its base class, which would catch
        // it too.
        error = std::string("malformed JSON: ") + e.what();
    } catch (const typename JsonT::exception& e) {
        // Parse again, following the position, to name the value the library refused.
        PointerTracker<JsonT> tracker;
        // Expected to throw at the same value again; tracker lives outside the try, so its frames
        // survive.
        try {
            JsonT partial = JsonT::parse(
                text.begin(), text.end(),
                [&](int, nlohmann::detail::parse_event_t ev, JsonT& j) { return tracker.On(ev, j); });
            (void)partial;
        } catch (const std::exception&) {
        }
        error = "value out of range at " + tracker.Pointer() + ": " + e.what();
    } catch (const std::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    }
    return false;
}

namespace {

// The library's tree builder, watching the names of every object it opens.
class RepeatWatchingBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
    RepeatWatchingBuilder(nlohmann::json& root, const std::function<void(const std::string&)>& repeated)
        : Base(root, true), _repeated(repeated) {}
    // This method, end_object and key hide the base's non-virtual ones; they get called because
    // sax_parse is a template on the builder's own type.
    bool start_object(std::size_t size) {
        _names.emplace_back();
        return Base::start_object(size);
    }
    bool end_object() {
        if (!_names.empty()) _names.pop_back();
        return Base::end_object();
    }
    bool key(std::string& name) {
        // insert gives false for a name already seen in the innermost open object, so a name given
        // three times is reported twice.
        if (!_names.empty() && !_names.back().insert(name).second && _repeated) _repeated(name);
        return Base::key(name);
    }

private:
    const std::function<void(const std::string&)>& _repeated;
    std::vector<std::unordered_set<std::string>> _names;  // per open object
};

}  // namespace

bool ParseJsonNoticingRepeats(std::string_view text, nlohmann::json& out, std::string& error,
                              const std::function<void(const std::string&)>& repeated) {
    if (std::string deep = JsonDepthFault(text); !deep.empty()) {
        error = std::move(deep);
        return false;
    }
    try {
        nlohmann::json root;
        RepeatWatchingBuilder builder(root, repeated);
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
        out = std::move(root);
        return true;
    } catch (const std::exception&) {
        // The fault as ParseJson words it (the value the library refused, named by its pointer).
        return ParseJson(text, out, error);
    }
}

// ParseJson's body is visible only here, so another JsonT needs its own instantiation beside
// these.
template bool ParseJson<nlohmann::json>(std::string_view, nlohmann::json&, std::string&,
                                        nlohmann::json::parser_callback_t);
template bool ParseJson<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&, std::string&,
                                                nlohmann::ordered_json::parser_callback_t);

}  // namespace engine
