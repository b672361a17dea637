/*
 * Loads the asset catalogues and answers lookups by name. Load empties one shared State, parses
 * sprites.json on its own thread and sounds.json on a helper, checks the files they name against a
 * directory listing, and merely lists the skeleton files. A SkeletonPrefetch then parses those in
 * the background; the first lookup of a skeleton takes that result, or reads the file itself, and
 * moves the name from the unparsed map to the parsed one. Problems gather as AssetFault records,
 * and those found on other threads are logged only once the results are collected.
 */
#include "engine/assets/Assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValues.h"
#include "engine/assets/SkeletonPrefetch.h"
#include "engine/assets/SkeletonRig.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

namespace {

// Fails only when the file cannot be opened; an empty file succeeds with an empty text and is left
// for the parser to refuse.
bool ReadText(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A relative path with nothing to normalise: no empty, "." or ".." component.
bool PlainRelative(const std::string& rel) {
    if (rel.empty() || rel.front() == '/') return false;
    std::size_t start = 0;
    // The bound includes the end of the string, so a trailing '/' yields one last empty part and
    // the path is refused: "a/" is read as "a" and then "".
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string_view part(rel.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string JoinPath(const std::string& dir, const std::string& rel) {
    if (dir.empty()) return rel;
    // A catalogue names hundreds of files below one folder: the folder is normalised once and a
    // plain relative path is appended as it stands (the same text lexically_normal gives).
    static std::string lastDir, lastNormal;
    if (dir != lastDir) {
        lastDir = dir;
        // The dummy name "x" forces a normal form that ends in one known character: "a/../b" gives
        // "b/x", and dropping the x leaves the prefix "b/". For "." the result is just "x", so the
        // prefix becomes empty.
        lastNormal = (fs::path(dir) / "x").lexically_normal().string();
        lastNormal.pop_back();  // the folder's normal form as a prefix, its separator included
    }
    if (PlainRelative(rel)) return lastNormal + rel;
    return (fs::path(dir) / rel).lexically_normal().string();
}

bool LooksLikeAssets(const fs::path& p) {
    // The error_code overloads turn a path that cannot be examined into a plain no instead of an
    // exception. One known catalogue or folder is enough for a yes.
    std::error_code ec;
    if (!fs::is_directory(p, ec)) return false;
    return fs::exists(p / "sprites.json", ec) || fs::exists(p / "sounds.json", ec) ||
           fs::is_directory(p / "templates", ec) || fs::is_directory(p / "scenes", ec);
}

// The default for FileFaults::log, switched by Load for its own duration. Code that can run on a
// helper thread passes its flag explicitly and does not read this variable.
bool gLogFaults = true;

// Collects faults of one file, logs each as it is found (unless `log` is off).
struct FileFaults {
    std::string file;
    // A reference to the caller's list, so a FileFaults must not outlive the vector it was built
    // on.
    std::vector<AssetFault>& out;
    bool log = gLogFaults;
    void Add(std::string message) {
        if (log) Log::Errorf("{}: {}", file, message);
        out.push_back({file, std::move(message)});
    }
};

// Each false return has recorded its reason in `faults`. Repeated names are recorded too, but they
// do not fail the parse, so a true result can still come with faults.
bool ParseFile(const fs::path& p, const std::string& file, json& out, FileFaults& faults) {
    std::string text;
    if (!ReadText(p, text)) {
        faults.Add("cannot be read");
        return false;
    }
    // A name given twice in one object keeps only its last entry; the earlier one would vanish
    // without a word (a merge that leaves a catalogue key twice), so each repeat is a fault.
    auto repeated = [&](const std::string& name) {
        faults.Add("'" + name + "' is given twice in one object; only the last is kept");
    };
    std::string error;
    if (!ParseJsonNoticingRepeats(text, out, error, repeated)) {
        faults.Add(error);
        return false;
    }
    return true;
}

// Animation and mix lengths: an animation of more than ten minutes is a slip (a duration of 1e30
// would hold a step forever), and event and key times are bounded by their animation's length.
constexpr double kMaxSeconds = 600;
// The same limit spelled out for messages; change it together with kMaxSeconds.
constexpr const char* kMaxSecondsText = "600";
constexpr double kMaxTone = 20000;  // Hz, the top of hearing
template <class J>
bool SaneSeconds(const J& j) {
    // Throws for a value such as a string, so callers test is_number first. Zero is accepted here,
    // unlike in PositiveNumber.
    const double d = j.template get<double>();
    return d >= 0 && d <= kMaxSeconds;
}

// A number above 0 and at most `max`, or a fault.
bool PositiveNumber(const json& j, const std::string& what, double max, float& out, FileFaults& f) {
    // The type test must come first, because get<double> throws on other types. The limit itself
    // is accepted and zero is not; on a fault `out` keeps the value it had.
    if (!j.is_number() || !(j.get<double>() > 0) || j.get<double>() > max) {
        char limit[32];
        // %g prints the limits as "600" and "20000", where std::to_string would add six decimals.
        std::snprintf(limit, sizeof limit, "%g", max);
        f.Add(what + " must be a number above 0 and at most " + limit + ", not " + json_values::Describe(j));
        return false;
    }
    out = j.get<float>();
    return true;
}

// The regular files below the assets folder being loaded, as plain relative paths, listed once per
// load: a catalogue names over a thousand files, and one directory listing costs far less than a
// file-system lookup per name. A name not listed (a link, or a missing file) is looked up itself.
// The listing reads the directories' entries as they stand (no path object or normal form per file:
// a relative path is its folders' names and its own joined by '/', what PlainRelative accepts).
class FileIndex {
public:
    explicit FileIndex(const std::string& dir) { List(dir, ""); }
    // The listed names are all in plain form, so another spelling such as "a/../b.png" cannot
    // match and is left to the direct look-up in CheckFile.
    bool Has(const std::string& rel) const { return PlainRelative(rel) && _files.count(rel) > 0; }

private:
    // Descends into real folders only. Links are neither listed nor followed, so a link that
    // points back up the tree cannot make the recursion endless.
    void List(const std::string& folder, const std::string& prefix) {
        DIR* d = ::opendir(folder.c_str());
        // A folder that cannot be opened counts as empty; CheckFile then asks the file system
        // about each name below it.
        if (!d) return;
        while (const dirent* e = ::readdir(d)) {
            const char* n = e->d_name;
            // Skips exactly "." and "..", which would otherwise recurse forever. Names that merely
            // begin with a dot, such as ".cache", are kept.
            if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN) {  // a file system that does not say: ask it, not following links
                struct stat st;
                if (::lstat((folder + '/' + n).c_str(), &st) != 0) continue;
                // Whatever is neither a regular file nor a folder is lumped in with the links,
                // since the branches below pass over all of those alike.
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG)
                _files.insert(prefix + n);
            else if (type == DT_DIR)
                List(folder + '/' + n, prefix + n + '/');
        }
        ::closedir(d);
    }
    std::unordered_set<std::string> _files;
};

void CheckFile(const FileIndex& files, const std::string& path, const std::string& rel,
               const std::string& what, FileFaults& f) {
    if (files.Has(rel)) return;
    std::error_code ec;
    // is_regular_file follows links, so a linked file that the listing left out is still accepted
    // here. The fault quotes the relative path, as written in the catalogue.
    if (!fs::is_regular_file(path, ec)) f.Add(what + ": file '" + rel + "' does not exist");
}

// A catalogue file read and parsed, its faults kept and not logged yet: it may be parsed on a
// helper thread, and its faults are logged with the rest of the file's when its entries are read.
struct ParsedCatalogue {
    bool present = false;  // a missing catalogue is no fault
    std::string file;      // the file as named in faults
    json root;
    // False while `present` is true means the root must not be used; the reason is then in
    // `faults`.
    bool parsed = false;
    std::vector<AssetFault> faults;
};

ParsedCatalogue ParseCatalogue(const std::string& dir, const char* fileName, std::string label) {
    ParsedCatalogue c;
    const fs::path p = fs::path(dir) / fileName;
    std::error_code ec;
    if (!fs::exists(p, ec)) return c;
    c.present = true;
    c.file = std::move(label);
    FileFaults f{c.file, c.faults, false};
    c.parsed = ParseFile(p, c.file, c.root, f);
    return c;
}

// Logs a parsed catalogue's faults and calls `read` for every entry that is an object (an object
// of name -> entry object); the other faults are recorded.
template <class Read>
void ForEachCatalogueEntry(ParsedCatalogue& c, const char* kind, std::vector<AssetFault>& faults,
                           Read&& read) {
    if (!c.present) return;
    FileFaults f{c.file, faults};
    // Adding the parse faults again through this collector is what logs them and puts them in the
    // load's list, ahead of the faults of the entries.
    for (AssetFault& parseFault : c.faults) f.Add(std::move(parseFault.message));
    if (!c.parsed) return;
    const json& root = c.root;
    if (!root.is_object()) {
        f.Add(std::string("the catalogue must be an object of name -> ") + kind + ", not " +
              json_values::Describe(root));
        return;
    }
    // nlohmann::json keeps object members sorted by key, so entries and their faults come in name
    // order, not in the order of the file.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& name = it.key();
        const json& e = it.value();
        std::string where = std::string(kind) + " '" + name + "'";
        if (!e.is_object()) {
            f.Add(where + " must be an object, not " + json_values::Describe(e));
            continue;
        }
        read(name, e, where, f);
    }
}

// An optional asset file member: a string path relative to the assets folder that must exist.
void ReadFileMember(const std::string& dir, const FileIndex& files, const json& m, const std::string& where,
                    std::string& file, std::string& filePath, FileFaults& f) {
    // An empty string means no file and is no fault. For a file that does not exist the fault is
    // recorded, yet both paths stay set.
    if (!m.is_string()) {
        f.Add(where + ": file must be a string, not " + json_values::Describe(m));
    } else if (!m.get<std::string>().empty()) {
        file = m.get<std::string>();
        filePath = JoinPath(dir, file);
        CheckFile(files, filePath, file, where, f);
    }
}

void ReadSprites(const std::string& dir, const FileIndex& files, ParsedCatalogue& c,
                 std::unordered_map<std::string, SpriteInfo>& out, std::vector<AssetFault>& faults) {
    ForEachCatalogueEntry(
        c, "sprite", faults,
        [&](const std::string& name, const json& e, const std::string& where, FileFaults& f) {
            SpriteInfo s;
            s.name = name;
            bool hasSize = false;
            for (auto m = e.begin(); m != e.end(); ++m) {
                const std::string& k = m.key();
                if (k == "size") {
                    Vector2 v;
                    if (!json_values::ReadVec2(*m, v) || v.x < 0 || v.y < 0)
                        f.Add(where + ": size must be [width, height] (not negative), not " +
                              json_values::Describe(*m));
                    else
                        s.size = v, hasSize = true;
                } else if (k == "color") {
                    if (!json_values::ReadColor(*m, s.color))
                        f.Add(where +
                              ": color must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1, not " +
                              json_values::Describe(*m));
                } else if (k == "file") {
                    ReadFileMember(dir, files, *m, where, s.file, s.filePath, f);
                } else {
                    f.Add(where + ": unknown member '" + k + "' (members: size, color, file)");
                }
            }
            // A size that is present but malformed already has its fault above, so only an absent
            // one is reported here.
            if (!hasSize && !e.contains("size")) f.Add(where + ": size [width, height] is missing");
            // The entry is stored even when it has faults, with defaults for what could not be
            // read, so a lookup by name still finds the sprite.
            out[name] = std::move(s);
        });
}

void ReadSounds(const std::string& dir, const FileIndex& files, ParsedCatalogue& c,
                std::unordered_map<std::string, SoundInfo>& out, std::vector<AssetFault>& faults) {
    ForEachCatalogueEntry(
        c, "sound", faults,
        [&](const std::string& name, const json& e, const std::string& where, FileFaults& f) {
            SoundInfo s;
            s.name = name;
            for (auto m = e.begin(); m != e.end(); ++m) {
                const std::string& k = m.key();
                if (k == "length") {
                    PositiveNumber(*m, where + ": length", kMaxSeconds, s.length, f);
                } else if (k == "tone") {
                    PositiveNumber(*m, where + ": tone", kMaxTone, s.tone, f);
                } else if (k == "file") {
                    ReadFileMember(dir, files, *m, where, s.file, s.filePath, f);
                } else {
                    f.Add(where + ": unknown member '" + k + "' (members: length, tone, file)");
                }
            }
            if (!e.contains("length")) f.Add(where + ": length (seconds) is missing");
            // As with sprites, a faulty sound is kept: a length that was refused leaves the
            // default of SoundInfo in place.
            out[name] = std::move(s);
        });
}

// A skeleton file's text into its data; touches no shared state when `log` is off (the worker
// parses with it off).
SkeletonData ParseSkeletonText(const std::string& name, const std::string& file, const std::string& text,
                               std::vector<AssetFault>& faults, bool log) {
    using json = nlohmann::ordered_json;  // animations keep the file's order
    FileFaults f{file, faults, log};
    SkeletonData sk;
    sk.name = name;
    sk.file = file;
    // The list a skeleton has when its file says nothing about skins. A "skins" array further down
    // replaces it.
    sk.skins = {"default"};
    json root;
    if (std::string error; !ParseJson(text, root, error)) {
        f.Add(error);
        // The caller still gets a named skeleton without animations. ParseListedSkeleton stores it
        // like any other, so a broken file is reported once and not parsed again at each lookup.
        return sk;
    }
    if (!root.is_object()) {
        f.Add("a skeleton file must be an object, not " + json_values::Describe(root));
        return sk;
    }

    // The rig comes first: timelines name its bones and slots wherever they sit in the file.
    auto fault = [&](const std::string& message) { f.Add(message); };
    if (auto b = root.find("bones"); b != root.end()) skeleton_rig::ReadBones(*b, sk, fault);
    if (auto s = root.find("slots"); s != root.end()) skeleton_rig::ReadSlots(*s, sk, fault);
    if (auto k = root.find("skins"); k != root.end() && k->is_object())
        skeleton_rig::ReadSkins(*k, sk, fault);
    if (!sk.slots.empty() && sk.bones.empty()) f.Add("slots need bones");

    // Shared by the object and the array form of "animations". A missing or bad duration drops the
    // whole animation, because event times are checked against it; faults in other members leave
    // the animation in the list. Of two animations with one name the first is kept.
    auto parseAnimation = [&](const std::string& animName, const json& a) {
        std::string where = "animation '" + animName + "'";
        if (!a.is_object()) {
            f.Add(where + " must be an object, not " + json_values::Describe(a));
            return;
        }
        if (sk.FindAnimation(animName)) {
            f.Add(where + " is defined twice");
            return;
        }
        AnimationData anim;
        anim.name = animName;
        auto d = a.find("duration");
        if (d == a.end()) {
            f.Add(where + ": duration (seconds) is missing");
            return;
        }
        if (!d->is_number() || !SaneSeconds(*d)) {
            f.Add(where + ": duration must be a number of seconds (0.." + kMaxSecondsText + "), not " +
                  json_values::Describe(*d));
            return;
        }
        // Set before the members are walked, since a file may write its events ahead of the
        // duration they are checked against.
        anim.duration = d->get<float>();
        for (auto m = a.begin(); m != a.end(); ++m) {
            const std::string& k = m.key();
            // "name" is passed over because every animation of the array form carries one.
            if (k == "duration" || k == "name") continue;
            if (k == "loop") {
                if (!m->is_boolean())
                    f.Add(where + ": loop must be true or false, not " + json_values::Describe(*m));
                else
                    anim.loopSafe = m->get<bool>();
            } else if (k == "events") {
                if (!m->is_array()) {
                    f.Add(where + ": events must be an array, not " + json_values::Describe(*m));
                    continue;
                }
                for (std::size_t i = 0; i < m->size(); ++i) {
                    const json& e = (*m)[i];
                    // Messages identify the event by its index, as in "event 2", until its name
                    // has been read; from then on they use the name.
                    std::string ew = where + ": event " + std::to_string(i);
                    if (!e.is_object()) {
                        f.Add(ew + " must be an object, not " + json_values::Describe(e));
                        continue;
                    }
                    EventData ev;
                    // Gathers failures instead of stopping at the first, so one pass reports
                    // everything wrong with an event. The event is kept only if this stays true;
                    // an unknown member is a fault but does not clear it.
                    bool ok = true;
                    auto n = e.find("name");
                    if (n == e.end() || !n->is_string() || n->get<std::string>().empty()) {
                        f.Add(ew + ": name must be a non-empty string");
                        ok = false;
                    } else {
                        ev.name = n->get<std::string>();
                        ew = where + ": event '" + ev.name + "'";
                    }
                    auto t = e.find("time");
                    if (t == e.end() || !t->is_number()) {
                        f.Add(ew + ": time (seconds) must be a number");
                        ok = false;
                    } else {
                        ev.time = t->get<float>();
                        // Both sides are floats rounded alike, so an event at the very end passes.
                        // Compared as a double, a time of 0.7 would exceed the stored duration of
                        // about 0.69999999 and be refused.
                        if (ev.time < 0 || ev.time > anim.duration) {
                            // dump() prints the numbers as JSON values instead of the rounded
                            // floats, so the message matches what the file says.
                            f.Add(ew + ": time " + t->dump() + " lies outside the animation (0.." +
                                  d->dump() + ")");
                            ok = false;
                        }
                    }
                    for (auto em = e.begin(); em != e.end(); ++em) {
                        const std::string& ek = em.key();
                        if (ek == "name" || ek == "time") continue;
                        if (ek == "int") {
                            if (!em->is_number_integer())
                                f.Add(ew + ": int must be an integer"), ok = false;
                            else
                                ev.intValue = em->get<int>();
                        } else if (ek == "float") {
                            if (!em->is_number())
                                f.Add(ew + ": float must be a number"), ok = false;
                            else
                                ev.floatValue = em->get<float>();
                        } else if (ek == "string") {
                            if (!em->is_string())
                                f.Add(ew + ": string must be a string"), ok = false;
                            else
                                ev.stringValue = em->get<std::string>();
                        } else {
                            f.Add(ew + ": unknown member '" + ek +
                                  "' (members: name, time, int, float, string)");
                        }
                    }
                    if (ok) anim.events.push_back(std::move(ev));
                }
            } else if (k == "bones") {
                skeleton_rig::ReadBoneTimelines(*m, sk, anim, where, fault);
            } else if (k == "slots") {
                skeleton_rig::ReadSlotTimelines(*m, sk, anim, where, fault);
            } else {
                f.Add(where + ": unknown member '" + k + "' (members: duration, loop, events, bones, slots)");
            }
        }
        // Files may list events in any order. The stable sort puts them in time order and leaves
        // events at the same time in the order the file gives them.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventData& x, const EventData& y) { return x.time < y.time; });
        sk.animations.push_back(std::move(anim));
    };

    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "name") {
            // The member is optional but must match when given. For files below the skeletons
            // folder the name is the relative path without its extension, so pets/cat.json has to
            // say "pets/cat".
            if (!v.is_string() || v.get<std::string>() != name)
                f.Add("name " + json_values::Describe(v) + " differs from the file's name '" + name + "'");
        } else if (k == "defaultMix") {
            if (!v.is_number() || !SaneSeconds(v))
                f.Add("defaultMix must be a number of seconds (0.." + std::string(kMaxSecondsText) +
                      "), not " + json_values::Describe(v));
            else
                sk.defaultMix = v.get<float>();
        } else if (k == "bones" || k == "slots" || (k == "skins" && v.is_object())) {
            continue;  // read above
        } else if (k == "events") {
            // One element that is not a string rejects the whole list. The names then stay empty,
            // which also turns off the check of event names after the loop.
            if (!v.is_array() ||
                !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); })) {
                f.Add("events must be an array of event names, not " + json_values::Describe(v));
                continue;
            }
            for (const json& e : v) sk.eventNames.push_back(e.get<std::string>());
        } else if (k == "skins") {
            if (!v.is_array()) {
                f.Add("skins must be an array of names or an object of skins, not " +
                      json_values::Describe(v));
                continue;
            }
            // The array replaces the initial list: ["red"] leaves "red" as the only name, and
            // "default" remains only where the file lists it.
            sk.skins.clear();
            for (const json& s : v) {
                if (!s.is_string() || s.get<std::string>().empty())
                    f.Add("skins: every skin must be a non-empty string, not " + json_values::Describe(s));
                else if (sk.HasSkin(s.get<std::string>()))
                    f.Add("skins: '" + s.get<std::string>() + "' is listed twice");
                else
                    sk.skins.push_back(s.get<std::string>());
            }
        } else if (k == "animations") {
            if (v.is_object()) {
                for (auto a = v.begin(); a != v.end(); ++a) parseAnimation(a.key(), a.value());
            } else if (v.is_array()) {
                for (std::size_t i = 0; i < v.size(); ++i) {
                    const json& a = v[i];
                    // For an element that is not an object, end() is just a placeholder; the test
                    // below checks is_object first, so `n` is not dereferenced.
                    auto n = a.is_object() ? a.find("name") : a.end();
                    if (!a.is_object() || n == a.end() || !n->is_string() || n->get<std::string>().empty()) {
                        f.Add("animations[" + std::to_string(i) +
                              "] must be an object with a non-empty name");
                        continue;
                    }
                    parseAnimation(n->get<std::string>(), a);
                }
            } else {
                f.Add("animations must be an object of name -> animation, not " + json_values::Describe(v));
            }
        } else if (k == "mixes") {
            if (!v.is_array()) {
                f.Add("mixes must be an array, not " + json_values::Describe(v));
                continue;
            }
            for (const json& m : v) {
                MixData mix;
                // The same placeholder pattern for three members: the is_object test leads the
                // condition below, so no end iterator is dereferenced. The size must be exactly 3,
                // which also refuses a mix with an extra or misspelt member.
                auto from = m.is_object() ? m.find("from") : m.end();
                auto to = m.is_object() ? m.find("to") : m.end();
                auto dur = m.is_object() ? m.find("duration") : m.end();
                if (!m.is_object() || from == m.end() || to == m.end() || dur == m.end() ||
                    !from->is_string() || !to->is_string() || !dur->is_number() || !SaneSeconds(*dur) ||
                    m.size() != 3) {
                    f.Add(
                        "mixes: every mix must be {\"from\": name, \"to\": name, \"duration\": seconds}, "
                        "not " +
                        (m.is_object() ? m.dump() : json_values::Describe(m)));
                    continue;
                }
                mix.from = from->get<std::string>();
                mix.to = to->get<std::string>();
                mix.duration = dur->get<float>();
                sk.mixes.push_back(std::move(mix));
            }
        } else {
            f.Add("unknown member '" + k +
                  "' (members: name, defaultMix, bones, slots, skins, events, animations, mixes)");
        }
    }
    // Event names are checked only against a declared list; a skeleton without one may use any.
    // This waits until the loop is done because "events" can stand after "animations" in the file.
    if (!sk.eventNames.empty())
        for (const AnimationData& a : sk.animations)
            for (const EventData& e : a.events)
                if (std::find(sk.eventNames.begin(), sk.eventNames.end(), e.name) == sk.eventNames.end())
                    f.Add("animation '" + a.name + "': event '" + e.name +
                          "' is not one of the skeleton's events");
    skeleton_rig::CheckAttachments(sk, fault);
    // Checked last for the same reason: mixes may be written before the animations they name. A
    // mix with an unknown name is reported but stays in the list.
    for (const MixData& m : sk.mixes) {
        if (!sk.FindAnimation(m.from)) f.Add("mixes: unknown animation '" + m.from + "'");
        if (!sk.FindAnimation(m.to)) f.Add("mixes: unknown animation '" + m.to + "'");
    }
    return sk;
}

// Runs on the prefetch worker and also directly from ParseListedSkeleton, hence with logging off.
// A file that cannot be read comes back with `readable` false and no fault; ParseListedSkeleton
// adds that one.
SkeletonPrefetch::Result ReadSkeleton(const SkeletonPrefetch::Job& job) {
    SkeletonPrefetch::Result r;
    std::string text;
    if (!ReadText(job.file, text)) return r;
    r.readable = true;
    r.data = ParseSkeletonText(job.name, job.file, text, r.faults, false);
    return r;
}

}  // namespace

SkeletonData Assets::ParseSkeleton(const std::string& name, const std::string& file, const std::string& text,
                                   std::vector<AssetFault>& faults) {
    return ParseSkeletonText(name, file, text, faults, gLogFaults);
}

Assets::State::State() = default;
Assets::State::~State() = default;

// Never destroyed: a process that ends does not free every catalogue entry one by one. Its
// workers are stopped and joined at exit (each finishes its file in hand).
Assets::State& Assets::S() {
    static State* s = [] {
        std::atexit([] {
            State& st = S();
            if (st.prefetch) st.prefetch->Join();
            for (auto& p : st.retired) p->Join();
            if (st.freeing.valid()) st.freeing.wait();
        });
        return new State;
    }();
    return *s;
}

// The explicit folder wins, then a non-empty MAKEOVER_ASSETS, then a folder found near the
// executable, and last "assets" in the working directory. Only the third is tested before it is
// returned; if another does not exist, Load reports it.
std::string Assets::ResolveDir(const std::string& explicitDir) {
    if (!explicitDir.empty()) return explicitDir;
    if (const char* env = std::getenv("MAKEOVER_ASSETS"); env && *env) return env;
    std::error_code ec;
    // On Linux this link names the running program's file, so the search does not depend on the
    // working directory.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (std::string found = FindNearExecutable(exe); !found.empty()) return found;
    }
    return "assets";
}

std::string Assets::FindNearExecutable(const std::filesystem::path& exe) {
    // A build folder (in the repo, or anywhere: the build links its assets/ at its top), then an
    // install (<prefix>/bin/makeover with <prefix>/share/makeover/assets).
    for (fs::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
        // The build layout is tried before the installed one at each level. For /opt/bin/makeover
        // that means /opt/bin/assets, /opt/bin/share/makeover/assets, /opt/assets and then
        // /opt/share/makeover/assets, before the root is tried.
        if (LooksLikeAssets(p / "assets")) return (p / "assets").string();
        if (LooksLikeAssets(p / "share" / "makeover" / "assets"))
            return (p / "share" / "makeover" / "assets").string();
        // The parent of the root is the root itself, so without this stop a fruitless search would
        // never end.
        if (p == p.root_path()) break;
    }
    return "";
}

bool Assets::Load(const std::string& dir, bool logFaults) {
    // Restores the old setting on every way out, the early return for a missing folder included.
    struct LogSwitch {
        bool old = gLogFaults;
        explicit LogSwitch(bool on) { gLogFaults = on; }
        ~LogSwitch() { gLogFaults = old; }
    } logSwitch(logFaults);
    State& s = S();
    // The last load's worker stops after the file in hand and is joined once it has.
    if (s.prefetch) {
        s.prefetch->Stop();
        s.retired.push_back(std::move(s.prefetch));
    }
    std::erase_if(s.retired, [](const std::unique_ptr<SkeletonPrefetch>& p) { return p->Finished(); });
    if (s.freeing.valid()) s.freeing.wait();
    s.dir = dir;
    // Set before the folder is checked, so a failed load counts as well and EnsureLoaded does not
    // retry at every lookup.
    s.loaded = true;
    // Clearing the maps below ends the life of every pointer that Sprite, Sound and Skeleton have
    // returned. The number changes with each call, failed ones included, which lets holders
    // notice.
    ++s.generation;
    s.sprites.clear();
    s.sounds.clear();
    s.skeletons.clear();
    s.unparsedSkeletons.clear();
    s.faults.clear();
    // Kept for ParseListedSkeleton, which may report faults long after this call's switch has been
    // undone.
    s.logFaults = logFaults;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        FileFaults f{dir, s.faults};
        f.Add("the assets folder does not exist");
        return false;
    }
    // The folder's listing and sounds.json are made on a helper thread while sprites.json, the
    // larger, is parsed here; every fault is logged here, in the order of the files as ever.
    std::string soundsLabel = JoinPath(dir, "sounds.json");
    // Capturing `dir` by reference holds because the helper is waited for before Load returns;
    // even if an exception left early, the future of std::async would block in its destructor.
    auto helper = std::async(std::launch::async, [&dir, label = std::move(soundsLabel)]() mutable {
        return std::make_pair(FileIndex(dir), ParseCatalogue(dir, "sounds.json", std::move(label)));
    });
    ParsedCatalogue sprites = ParseCatalogue(dir, "sprites.json", JoinPath(dir, "sprites.json"));
    // Both readers need the listing, so neither catalogue's entries are checked until the helper
    // is done.
    auto [files, sounds] = helper.get();
    ReadSprites(dir, files, sprites, s.sprites, s.faults);
    ReadSounds(dir, files, sounds, s.sounds, s.faults);
    // Freeing the two parsed trees costs an eighth of the load: a helper does it meanwhile.
    s.freeing =
        std::async(std::launch::async,
                   [trees = std::make_pair(std::move(sprites.root), std::move(sounds.root))]() mutable {
                       auto gone = std::move(trees);  // freed here, not where the future goes
                   });

    fs::path skDir = fs::path(dir) / "skeletons";
    std::vector<SkeletonPrefetch::Job> jobs;  // in the order of the files
    if (fs::is_directory(skDir, ec)) {
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(skDir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
        // Directory iteration has no specified order; sorting gives the worker the same order on
        // every machine.
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) {
            // Turns skeletons/pets/cat.json into the name "pets/cat", so files of the same name in
            // different subfolders stay apart.
            std::string name = p.lexically_relative(skDir).replace_extension().generic_string();
            s.unparsedSkeletons[name] = JoinPath(dir, p.lexically_relative(dir).string());
            jobs.push_back({name, s.unparsedSkeletons[name]});
        }
    }
    if (!jobs.empty()) s.prefetch = std::make_unique<SkeletonPrefetch>(std::move(jobs), ReadSkeleton);
    // The fault count covers the two catalogues only. Faults of a skeleton join the list when that
    // skeleton is first looked up.
    Log::Debugf("Assets loaded from {}: {} sprites, {} sounds, {} skeletons, {} faults", dir,
                s.sprites.size(), s.sounds.size(), s.unparsedSkeletons.size(), s.faults.size());
    return true;
}

// Moves one skeleton from the unparsed map to the parsed one and returns it, or null if the name
// is not pending. The name leaves the unparsed map before the file is read, so an unreadable file
// is reported once and later lookups simply find nothing.
const SkeletonData* Assets::ParseListedSkeleton(const std::string& name) {
    State& s = S();
    auto pending = s.unparsedSkeletons.find(name);
    if (pending == s.unparsedSkeletons.end()) return nullptr;
    // The path is moved out first, because erasing the element destroys the string it holds.
    const std::string file = std::move(pending->second);
    s.unparsedSkeletons.erase(pending);
    std::optional<SkeletonPrefetch::Result> r;
    if (s.prefetch) r = s.prefetch->Take(name);  // waits if the worker has it in hand
    // Without a result from the worker the file is read and parsed here, on the calling thread.
    if (!r) r = ReadSkeleton({name, file});
    // The faults are logged now, as Load would have logged them, and on the looking-up thread.
    FileFaults f{file, s.faults, s.logFaults};
    for (AssetFault& fault : r->faults) f.Add(std::move(fault.message));
    if (!r->readable) {
        f.Add("cannot be read");
        return nullptr;
    }
    return &(s.skeletons[name] = std::move(r->data));
}

void Assets::ParseAllSkeletons() {
    State& s = S();
    // The names are copied first: ParseListedSkeleton erases from the map, which would invalidate
    // both the loop's iterator and the key passed to it.
    std::vector<std::string> names;
    for (auto& [name, file] : s.unparsedSkeletons) names.push_back(name);
    std::sort(names.begin(), names.end());  // faults in the order of the files
    for (const std::string& name : names) ParseListedSkeleton(name);
}

void Assets::EnsureLoaded() {
    if (!S().loaded) Load(ResolveDir());
}

bool Assets::IsLoaded() {
    return S().loaded;
}
const std::string& Assets::Dir() {
    return S().dir;
}
std::uint64_t Assets::Generation() {
    return S().generation;
}

const SpriteInfo* Assets::Sprite(const std::string& name) {
    EnsureLoaded();
    auto& m = S().sprites;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const SoundInfo* Assets::Sound(const std::string& name) {
    EnsureLoaded();
    auto& m = S().sounds;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const SkeletonData* Assets::Skeleton(const std::string& name) {
    EnsureLoaded();
    auto& m = S().skeletons;
    auto it = m.find(name);
    // The first lookup of a skeleton may read and parse its file or wait for the worker; later
    // ones only search the map.
    return it == m.end() ? ParseListedSkeleton(name) : &it->second;
}

// Tries the parsed skeletons first, then parses the others in name order and stops at the first
// match, leaving the rest unparsed. If several would match, the one returned depends on what has
// been looked up before.
const SkeletonData* Assets::FindSkeleton(const std::function<bool(const SkeletonData&)>& match) {
    EnsureLoaded();
    for (auto& [name, sk] : S().skeletons)
        if (match(sk)) return &sk;
    std::vector<std::string> unread;
    for (auto& [name, file] : S().unparsedSkeletons) unread.push_back(name);
    std::sort(unread.begin(), unread.end());
    for (const std::string& name : unread)
        if (const SkeletonData* sk = ParseListedSkeleton(name); sk && match(*sk)) return sk;
    return nullptr;
}

namespace {
template <class M>
std::vector<std::string> SortedKeys(const M& m) {
    std::vector<std::string> out;
    out.reserve(m.size());
    for (auto& [k, v] : m) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::vector<std::string> Assets::SpriteNames() {
    EnsureLoaded();
    return SortedKeys(S().sprites);
}
std::vector<std::string> Assets::SoundNames() {
    EnsureLoaded();
    return SortedKeys(S().sounds);
}
std::vector<std::string> Assets::SkeletonNames() {
    EnsureLoaded();
    std::vector<std::string> out = SortedKeys(S().skeletons);
    // Names the unparsed skeletons without parsing them. A name is in at most one of the two maps,
    // so the merged list has no duplicates.
    for (auto& [name, file] : S().unparsedSkeletons) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}
const std::vector<AssetFault>& Assets::Faults() {
    // Finishes every pending skeleton so that the list is complete, which can take as long as
    // reading all their files. The returned reference is to the shared list, which the next Load
    // clears.
    ParseAllSkeletons();
    return S().faults;
}

void Assets::AddSprite(SpriteInfo sprite) {
    // Loads first, because an implicit load at a later lookup would clear the entry added here.
    // The other two Add methods do the same.
    EnsureLoaded();
    std::string key = sprite.name;
    S().sprites[key] = std::move(sprite);
}

void Assets::AddSound(SoundInfo sound) {
    EnsureLoaded();
    std::string key = sound.name;
    S().sounds[key] = std::move(sound);
}

void Assets::AddSkeleton(SkeletonData skeleton) {
    EnsureLoaded();
    std::string key = skeleton.name;
    // Takes the name off the pending list; otherwise ParseAllSkeletons would later parse the file
    // of that name and overwrite the added skeleton.
    S().unparsedSkeletons.erase(key);
    S().skeletons[key] = std::move(skeleton);
}

}  // namespace engine
