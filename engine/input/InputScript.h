#pragma once
// Recorded input replayed through the input queue (makeover --script FILE, tests). A script is a
// JSON list of timed events (or an object with such a list under "events"):
//
//   [ {"t": 0.5, "type": "down", "x": 540, "y": 960, "id": 0},
//     {"frame": 40, "type": "move", "x": 560, "y": 960},
//     {"t": 1.0, "type": "up", "x": 560, "y": 960},
//     {"t": 2.0, "type": "key", "key": "Escape"} ]
//
// "t" is in seconds of the fixed 1/60 s step (the event reaches the first frame whose time is at
// or past it), "frame" a frame number (1 = the first frame); positions are canvas points (y up);
// "id" defaults to 0; "key" taps a key (down, up in the next frame); "keydown"/"keyup" press or
// lift it. A malformed file is an error; a malformed entry is logged and skipped.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
public:
    struct Entry {
        int frame = 1;
        InputEvent event;
        bool tap = false;  // a key tap
    };
    static std::optional<InputScript> Parse(const std::string& jsonText, std::string& error,
                                            double frameStep = 1.0 / 60.0);
    static std::optional<InputScript> Load(const std::string& path, std::string& error,
                                           double frameStep = 1.0 / 60.0);

    const std::vector<Entry>& Entries() const { return _entries; }
    // The last frame that receives an event (0 when empty).
    int LastFrame() const { return _entries.empty() ? 0 : _entries.back().frame; }
    // Queues every not yet queued event due at or before a frame number; call before that frame.
    void QueueDue(int frame);
    bool Finished() const { return _next >= _entries.size(); }

private:
    std::vector<Entry> _entries;  // sorted by frame, stable
    std::size_t _next = 0;
};

}  // namespace engine
