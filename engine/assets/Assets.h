#pragma once
// The asset catalogues: pictures (assets/sprites.json), sound clips (assets/sounds.json) and
// skeleton data (assets/skeletons/**/<name>.json). Every name a template or the code uses must
// exist in its catalogue; the validator checks template fields against these lookups.
//
//   sprites.json   { "ufo/crowbar": { "size": [260, 70], "color": "#E8892B", "file":
//   "sprites/ufo/crowbar.png" } }
//                  size [w, h] is required; colour ("#RRGGBB[AA]" or [r,g,b(,a)] in 0..1) defaults to
//                  white; "file" is an optional PNG or SVG path relative to the assets folder that must
//                  exist (an SVG is rasterised at the size it is drawn, engine/render/ImageCache.h).
//   sounds.json    { "ui/click": { "length": 0.2, "tone": 880 } }  or  { "music": { "length": 32, "file":
//   "sounds/music.ogg" } }
//                  length (seconds, > 0) is required; tone (Hz, > 0) defaults to 440; "file" as above.
//   skeletons/     one file per skeleton, named by its path below skeletons/ without ".json"
//                  (format in SkeletonData.h). Load lists the files and a worker parses them
//                  ahead (SkeletonPrefetch.h); a skeleton is taken into the catalogue, and its
//                  faults logged, when it is first looked up (parsed then if the worker has not
//                  got to it), and Faults() takes every one still unread so a check sees them all.
//
// Where the folder comes from (ResolveDir): the explicit folder (the --assets command-line value)
// when given; else the MAKEOVER_ASSETS environment variable; else the first "assets" or
// "share/makeover/assets" folder holding sprites.json, sounds.json, templates/ or scenes/ found
// walking up from the running executable's folder (a binary inside build-*/ of the repo finds the
// repo's assets/; a build folder anywhere else has assets/ linked at its top by CMake; an install
// has <prefix>/bin/makeover and <prefix>/share/makeover/assets); else "assets" relative to the
// working directory.
//
// Faults (malformed JSON, missing or wrongly typed members, unknown members, missing files) are
// logged as errors with the file name and kept in Faults(); the rest of the file still loads.
// Lookups load the resolved default folder on first use when Load was never called.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFault.h"
#include "engine/assets/SkeletonData.h"
#include "engine/base/Math.h"

namespace engine {

struct SpriteInfo {
    std::string name;
    Vector2 size{100, 100};
    Color color = Color::white();
    std::string file;      // as written (relative to the assets folder); empty = placeholder
    std::string filePath;  // assets folder joined with file; empty = placeholder
};

struct SoundInfo {
    std::string name;
    float length = 0.2f;  // seconds
    float tone = 440.0f;  // Hz of the synthesised clip
    std::string file;     // as written; empty = synthesised
    std::string filePath;
};

template <class R>
class Prefetch;
struct SkeletonFile;

class Assets {
public:
    // The folder to load, by the rule above.
    static std::string ResolveDir(const std::string& explicitDir = "");
    // The walk up from an executable's path of that rule; empty when nothing is found.
    static std::string FindNearExecutable(const std::filesystem::path& exe);
    // Replaces every catalogue with the folder's contents. False when the folder does not exist
    // (the catalogues are then empty and a fault says so). logFaults = false keeps faults out of
    // the log (the validator prints them itself).
    static bool Load(const std::string& dir, bool logFaults = true);
    // Loads ResolveDir() unless something was loaded already.
    static void EnsureLoaded();
    static bool IsLoaded();
    // The loaded folder ("" before any load).
    static const std::string& Dir();
    // Counts loads, so caches built on the catalogues (templates) know when to start over.
    static std::uint64_t Generation();

    // Lookups; null when the name is unknown.
    static const SpriteInfo* Sprite(const std::string& name);
    static const SoundInfo* Sound(const std::string& name);
    static const SkeletonData* Skeleton(const std::string& name);

    // The first skeleton for which `match` holds (null when none does): those already read are
    // tried first, and a file is read only while no skeleton has matched yet.
    static const SkeletonData* FindSkeleton(const std::function<bool(const SkeletonData&)>& match);

    // Sorted names.
    static std::vector<std::string> SpriteNames();
    static std::vector<std::string> SoundNames();
    static std::vector<std::string> SkeletonNames();

    // Faults found by the last Load, the skeletons' included (every unread skeleton is parsed).
    static const std::vector<AssetFault>& Faults();

    // Adds or replaces single entries (tests, tools). Replacing a skeleton invalidates pointers
    // to the old data.
    static void AddSprite(SpriteInfo sprite);
    static void AddSound(SoundInfo sound);
    static void AddSkeleton(SkeletonData skeleton);

    // Parses one skeleton file's JSON text (exposed for tools and tests). Faults are appended.
    static SkeletonData ParseSkeleton(const std::string& name, const std::string& file,
                                      const std::string& text, std::vector<AssetFault>& faults);

private:
    struct State {
        std::string dir;
        bool loaded = false;
        std::uint64_t generation = 0;
        std::unordered_map<std::string, SpriteInfo> sprites;
        std::unordered_map<std::string, SoundInfo> sounds;
        std::unordered_map<std::string, SkeletonData> skeletons;
        // Skeleton files listed but not read yet: name -> file path.
        std::unordered_map<std::string, std::string> unparsedSkeletons;
        std::vector<AssetFault> faults;
        bool logFaults = true;  // as Load was asked, for the skeletons parsed later
        // The listed skeletons parsed ahead on a worker (SkeletonPrefetch.h), and the workers of
        // earlier loads finishing their file in hand.
        std::unique_ptr<Prefetch<SkeletonFile>> prefetch;
        std::vector<std::unique_ptr<Prefetch<SkeletonFile>>> retired;
        // The last load's parsed catalogue files, freed on a helper thread.
        std::future<void> freeing;
        State();
        ~State();
    };
    static State& S();
    // Reads a listed skeleton file into the catalogue; null when not listed or unreadable.
    static const SkeletonData* ParseListedSkeleton(const std::string& name);
    static void ParseAllSkeletons();
};

}  // namespace engine
