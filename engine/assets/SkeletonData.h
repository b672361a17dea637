#pragma once
// Skeleton data as read from assets/skeletons/<name>.json: the animations a character or effect
// can play (duration, whether the loop joins cleanly, named events at times), its skins and its
// mix times. Plain data: the animation runtime (engine/anim) reads it; the catalogue
// (engine/assets/Assets.h) owns it.
//
// File format:
//   { "defaultMix": 0,
//     "skins": ["default", "ad"],
//     "mixes": [ { "from": "idle", "to": "walk", "duration": 0.2 } ],      (optional)
//     "animations": {
//       "idle":  { "duration": 1.5, "loop": true },
//       "eat":   { "duration": 1.2,
//                  "events": [ { "name": "sound", "time": 0.6 },
//                              { "name": "eat", "time": 0.7, "int": 2, "float": 0.5, "string": "x" } ] } } }
// "animations" may also be an array of objects with a "name" member; either way the order of the
// file is kept. Events are sorted by time (stable for equal times).

#include <string>
#include <vector>

namespace engine {

struct EventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<EventData> events;  // ascending time
    bool loopSafe = false;          // authored to be played looped ("loop": true in the file)
};

// A mix time for one ordered pair of animations (overrides the default mix).
struct MixData {
    std::string from;
    std::string to;
    float duration = 0;
};

struct SkeletonData {
    std::string name;
    float defaultMix = 0;
    std::vector<AnimationData> animations;
    std::vector<std::string> skins;
    std::vector<MixData> mixes;
    std::string file;  // the file it came from, for messages

    // The animation with this name, or null.
    const AnimationData* FindAnimation(const std::string& animationName) const {
        for (const AnimationData& a : animations)
            if (a.name == animationName) return &a;
        return nullptr;
    }
    bool HasSkin(const std::string& skin) const {
        for (const std::string& s : skins)
            if (s == skin) return true;
        return false;
    }
    // Mix time from one animation to another: the pair's entry, else the default mix.
    float MixFor(const std::string& from, const std::string& to) const {
        for (const MixData& m : mixes)
            if (m.from == from && m.to == to) return m.duration;
        return defaultMix;
    }
};

}  // namespace engine
