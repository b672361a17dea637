/*
 * Turns JSON text into input events sorted by frame number and feeds them to the input queue as
 * those frames come up. Load reads a script from disk and hands its text to Parse, which fails
 * only when the JSON or its outer shape is wrong and otherwise drops single bad entries. QueueDue
 * then walks the sorted list with a cursor that only moves forward, so an entry is queued once and
 * a script cannot be rewound.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error, double frameStep) {
    // The false turns exceptions off: broken text yields a discarded value to test for instead of
    // a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the script is not valid JSON";
        return std::nullopt;
    }
    const nlohmann::json* list = &doc;
    if (doc.is_object() && doc.contains("events")) list = &doc["events"];
    if (!list->is_array()) {
        error = "the script must be a list of events (or an object with \"events\")";
        return std::nullopt;
    }
    // Written as a negation so that NaN falls back to 1/60 too, along with zero and negative
    // steps.
    if (!(frameStep > 0)) frameStep = 1.0 / 60.0;
    InputScript s;
    int index = -1;
    for (auto& e : *list) {
        // Raised before any check, so the logged index is the zero-based position in the list,
        // skipped entries included.
        ++index;
        auto bad = [&](const std::string& why) {
            Log::Errorf("Input script entry {}: {}; skipped", index, why);
        };
        if (!e.is_object()) {
            bad("not an object");
            continue;
        }
        Entry entry;
        if (e.contains("frame")) {
            // Compared as a 64-bit value so the range is checked before the cast to int below.
            // When an entry has both "frame" and "t", "frame" wins.
            if (!e["frame"].is_number_integer() || e["frame"].get<long long>() < 1 ||
                e["frame"].get<long long>() > 100000000) {
                bad("\"frame\" must be a whole number from 1");
                continue;
            }
            entry.frame = static_cast<int>(e["frame"].get<long long>());
        } else if (e.contains("t")) {
            if (!e["t"].is_number() || !(e["t"].get<double>() >= 0) || e["t"].get<double>() > 1e6) {
                bad("\"t\" must be a number of seconds from 0");
                continue;
            }
            double frames = e["t"].get<double>() / frameStep;
            // Rounds up to the first frame at or past the time: at 1/60, t 0.5 gives frame 30 and
            // t 0.51 (30.6) gives 31. The small subtraction keeps a rounding error just above a
            // whole number from costing an extra frame, and t 0 is lifted to frame 1.
            entry.frame = std::max(1, static_cast<int>(std::ceil(frames - 1e-6)));
        } else {
            bad("needs \"t\" or \"frame\"");
            continue;
        }
        std::string type = e.value("type", std::string());
        // A missing key gives the default and is no error. The ok flag is only ever cleared, so
        // one test after several calls covers them all.
        auto number = [&](const char* k, float def, bool& ok) -> float {
            if (!e.contains(k)) return def;
            if (!e[k].is_number()) {
                ok = false;
                return def;
            }
            double v = e[k].get<double>();
            if (!std::isfinite(v)) ok = false;
            return static_cast<float>(v);
        };
        if (type == "down" || type == "move" || type == "up") {
            bool ok = true;
            entry.event.type = type == "down"   ? InputEvent::Type::PointerDown
                               : type == "move" ? InputEvent::Type::PointerMove
                                                : InputEvent::Type::PointerUp;
            if (!e.contains("x") || !e.contains("y")) {
                bad("a pointer event needs \"x\" and \"y\"");
                continue;
            }
            entry.event.position = {number("x", 0, ok), number("y", 0, ok)};
            float id = number("id", 0, ok);
            if (!ok || id < 0 || id > 63 || id != std::floor(id)) {
                bad("bad number in x, y or id");
                continue;
            }
            entry.event.pointerId = static_cast<int>(id);
        } else if (type == "key" || type == "keydown" || type == "keyup") {
            if (!e.contains("key") || !e["key"].is_string()) {
                bad("a key event needs \"key\"");
                continue;
            }
            Key k = KeyFromName(e["key"].get<std::string>());
            if (k == Key::None) {
                bad("unknown key '" + e["key"].get<std::string>() + "'");
                continue;
            }
            entry.event.key = k;
            entry.event.type = type == "keyup" ? InputEvent::Type::KeyUp : InputEvent::Type::KeyDown;
            // The event type of a tap is KeyDown as well; this flag is what makes QueueDue use
            // KeyPress instead of Push.
            entry.tap = type == "key";
        } else {
            bad("unknown type '" + type + "' (down, move, up, key, keydown, keyup)");
            continue;
        }
        s._entries.push_back(entry);
    }
    // QueueDue and LastFrame rely on this order. Stability keeps script order within a frame, so a
    // down and an up on the same frame are not swapped.
    std::stable_sort(s._entries.begin(), s._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return s;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error, double frameStep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto s = Parse(ss.str(), error, frameStep);
    if (!s) error = path + ": " + error;
    return s;
}

void InputScript::QueueDue(int frame) {
    // Catches up after skipped frames: a call with 10 following a call with 5 queues everything
    // due on 6 to 10.
    while (_next < _entries.size() && _entries[_next].frame <= frame) {
        const Entry& e = _entries[_next++];
        if (e.tap)
            InputQueue::KeyPress(e.event.key);
        else
            InputQueue::Push(e.event);
    }
}

}  // namespace engine
