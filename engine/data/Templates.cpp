/*
 * Keeps an index of template and scene JSON, from the loaded asset folder and from text registered
 * in memory, and turns entries into checked, cached Templates and fresh node trees. Lookups run
 * Sync first, which rescans when the asset generation has changed or `indexed` was dropped, then
 * hand a full name to Load. Load parses the source, builds it once on trial and caches it together
 * with its faults. Instantiate and BuildScene then build again from a cached entry, and only when
 * its fault list is empty. All of this shares the one State behind S(), used without a lock, while
 * workers only parse files.
 */
#include "engine/data/Templates.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Prefetch.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/data/Builder.h"
#include "engine/data/BuiltTreeChecks.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

namespace {

struct Source {
    std::string text;  // registered templates
    std::string file;  // label for messages
    fs::path path;     // files
    bool registered = false;
};

// A template or scene file read and parsed: on the worker that parses the folder's files ahead
// (engine/assets/Prefetch.h), or on the main thread for one the worker has not got to.
struct TemplateFile {
    // False means the file could not be opened or read; true with `parsed` false means the text
    // was bad JSON. Load words its fault by this difference.
    bool readable = false;
    bool parsed = false;
    json root;
    std::string error;  // why it did not parse
};

// Text already in memory counts as readable, so a failure here is reported with the parser's own
// message.
TemplateFile ParseTemplateText(const std::string& text) {
    TemplateFile f;
    f.readable = true;
    f.parsed = ParseJson(text, f.root, f.error);
    return f;
}

TemplateFile ReadTemplateFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // The default result has `readable` false. An empty file passes this test and goes to the
    // parser as empty text.
    if (!in.is_open() || (!in.good() && !in.eof())) return {};
    return ParseTemplateText(ss.str());
}

using TemplatePrefetch = Prefetch<TemplateFile>;

// A scene and a template may share a name; a file path never holds a NUL.
std::string PrefetchKey(const std::string& name, bool scene) {
    // The scene "Game" gets a NUL followed by "Game", the template "Game" just "Game". The
    // count-and-char constructor is needed because a "\0" literal would convert to an empty
    // string.
    return scene ? std::string(1, '\0') + name : name;
}

struct State {
    // Starts at the highest value so that the first Sync sees a different generation and scans the
    // folder.
    std::uint64_t generation = ~std::uint64_t{0};
    // Covers `files`, `sceneFiles` and `stems` only. Code that drops it must also clear the caches
    // its change affects.
    bool indexed = false;
    std::map<std::string, fs::path> files, sceneFiles;
    // Kept when the asset folder changes; only ClearRegistered empties these.
    std::map<std::string, Source> registered, registeredScenes;
    // Bare file stem to the full template names that share it, in sorted order. Two or more names
    // make the stem ambiguous; scenes are not entered.
    std::map<std::string, std::vector<std::string>> stems;
    // Owning pointers keep a Template's address stable while nested loads grow the map. The raw
    // pointers handed out by Find last only until the cache is cleared.
    std::unordered_map<std::string, std::unique_ptr<Template>> cache, sceneCache;
    // Entries whose trial build is running. NestedTemplate looks here to catch a template that
    // includes itself.
    std::set<std::string> loading;
    bool logFaults = true;
    // The files of the loaded asset folder parsed ahead (scenes first), and the workers of earlier
    // folders finishing their file in hand.
    std::unique_ptr<TemplatePrefetch> prefetch;
    std::vector<std::unique_ptr<TemplatePrefetch>> retired;
};

// Leaves `prefetch` null, so Load reads files itself until Sync starts another worker. The stopped
// one is kept in `retired` until it reports that it has finished.
void StopPrefetch(State& s) {
    if (s.prefetch) {
        s.prefetch->Stop();
        s.retired.push_back(std::move(s.prefetch));
    }
    // Runs even when there was nothing to stop, so workers retired by earlier calls are dropped
    // once they are done.
    std::erase_if(s.retired, [](const std::unique_ptr<TemplatePrefetch>& p) { return p->Finished(); });
}

// Never destroyed: a process that ends does not free every parsed template one by one. The file
// workers are stopped and joined at exit (each finishes its file in hand).
State& S() {
    static State* s = [] {
        // Registered once, by the first call of S(). The handler can call S() again at exit
        // because the static is a plain pointer, which has no destructor to run before it.
        std::atexit([] {
            State& st = S();
            if (st.prefetch) st.prefetch->Join();
            for (auto& p : st.retired) p->Join();
        });
        return new State;
    }();
    return *s;
}

// "levels/UFO" gives "UFO"; a name without a slash comes back unchanged.
std::string Stem(const std::string& name) {
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Label(const fs::path& p) {
    return p.lexically_normal().string();
}

// A missing folder adds nothing. An error during the walk ends it, and the files found so far stay
// in `out`.
void ScanFolder(const fs::path& dir, std::map<std::string, fs::path>& out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // templates/levels/UFO.json becomes "levels/UFO". The generic form uses '/' on every
        // platform, which Stem and the names written in JSON rely on.
        std::string name = it->path().lexically_relative(dir).replace_extension().generic_string();
        out[name] = it->path();
    }
}

// Brings the index in line with the loaded asset folder and the registered templates.
void Sync() {
    State& s = S();
    // Comes before the generation is compared, so a load started here is noticed in the same call.
    Assets::EnsureLoaded();
    bool newFolder = false;
    if (s.generation != Assets::Generation()) {
        s.generation = Assets::Generation();
        s.indexed = false;
        s.cache.clear();
        s.sceneCache.clear();
        StopPrefetch(s);
        newFolder = true;
    }
    if (s.indexed) return;
    s.files.clear();
    s.sceneFiles.clear();
    s.stems.clear();
    fs::path dir = Assets::Dir();
    ScanFolder(dir / "templates", s.files);
    ScanFolder(dir / "scenes", s.sceneFiles);
    // A set, because a name may be both a file and registered. Listed twice, its stem would hold
    // two equal names and ResolveName would call it ambiguous.
    std::set<std::string> all;
    for (auto& [n, p] : s.files) all.insert(n);
    for (auto& [n, src] : s.registered) all.insert(n);
    for (const std::string& n : all) s.stems[Stem(n)].push_back(n);
    s.indexed = true;
    // A rescan after Register or ClearCache does not start a worker; only a new generation does.
    if (newFolder) {
        std::vector<TemplatePrefetch::Job> jobs;
        for (auto& [n, p] : s.sceneFiles) jobs.push_back({PrefetchKey(n, true), p.string()});
        for (auto& [n, p] : s.files) jobs.push_back({PrefetchKey(n, false), p.string()});
        if (!jobs.empty())
            s.prefetch = std::make_unique<TemplatePrefetch>(
                std::move(jobs), [](const TemplatePrefetch::Job& job) { return ReadTemplateFile(job.file); });
    }
}

// The faults the checks of whole built trees find (engine/data/BuiltTreeChecks.h).
std::vector<DataFault> BuiltTreeFaultsOf(const Node& root, const std::string& file) {
    BuiltTreeFaults faults(root, file);
    BuiltTreeChecks::Run(root, faults);
    return faults.Faults();
}

void AppendFaults(std::vector<DataFault>& to, std::vector<DataFault> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Load calls this once for each entry it adds to the cache, so later lookups of a faulty template
// do not log again.
void LogFaults(const Template& t) {
    if (!S().logFaults) return;
    for (const DataFault& f : t.Faults()) Log::Error(f.ToString());
}

}  // namespace

namespace data_detail {

void SetFaultLogging(bool on) {
    S().logFaults = on;
}

// Returns a template fit to be included in another, or null with `error` set. A faulty one is
// refused here, so the including template does not build on it.
const Template* NestedTemplate(const std::string& name, std::string& error) {
    std::string full = Templates::ResolveName(name, &error);
    if (full.empty()) {
        error = "unknown template: " + error;
        return nullptr;
    }
    // Must come before Find. Load caches a template only after its trial build, so asking for one
    // still being built would start it again without end.
    if (S().loading.count(full)) {
        error = "bad node: template '" + full + "' includes itself (directly or through other templates)";
        return nullptr;
    }
    const Template* t = Templates::Find(full);
    if (!t) {
        error = "unknown template '" + full + "'";
        return nullptr;
    }
    if (!t->Ok()) {
        error = "bad node: template '" + full + "' has " + std::to_string(t->Faults().size()) +
                " fault(s) (first: " + t->Faults().front().ToString() + ")";
        return nullptr;
    }
    return t;
}

}  // namespace data_detail

// An exact name wins over a stem: with both "UFO" and "levels/UFO" present, "UFO" means the first.
// With only "levels/UFO" and "old/UFO" it is ambiguous, and the message lists both.
std::string Templates::ResolveName(const std::string& name, std::string* error) {
    Sync();
    State& s = S();
    if (s.files.count(name) || s.registered.count(name)) return name;
    auto it = s.stems.find(name);
    if (name.find('/') == std::string::npos && it != s.stems.end()) {
        if (it->second.size() == 1) return it->second.front();
        if (error) {
            std::string all;
            for (auto& n : it->second) all += (all.empty() ? "" : ", ") + n;
            *error = "ambiguous template name '" + name + "' (" + all + ")";
        }
        return "";
    }
    if (error) *error = "'" + name + "' (no templates/" + name + ".json)";
    return "";
}

std::vector<std::string> Templates::Names() {
    Sync();
    std::set<std::string> all;
    for (auto& [n, p] : S().files) all.insert(n);
    for (auto& [n, src] : S().registered) all.insert(n);
    return {all.begin(), all.end()};
}

std::vector<std::string> Templates::SceneNames() {
    Sync();
    std::set<std::string> all;
    for (auto& [n, p] : S().sceneFiles) all.insert(n);
    for (auto& [n, src] : S().registeredScenes) all.insert(n);
    return {all.begin(), all.end()};
}

const Template* Templates::Find(const std::string& name) {
    std::string full = ResolveName(name);
    if (full.empty()) return nullptr;
    return Load(full, false);
}

// Scenes are found by exact name only; there is no stem lookup as for templates.
const Template* Templates::FindScene(const std::string& name) {
    Sync();
    State& s = S();
    if (!s.sceneFiles.count(name) && !s.registeredScenes.count(name)) return nullptr;
    return Load(name, true);
}

// Expects a full name and an index already brought up to date by Sync. Null means that neither map
// holds the name; a source that cannot be read or parsed still gives a cached Template, with the
// fault in it.
const Template* Templates::Load(const std::string& fullName, bool scene) {
    State& s = S();
    auto& cache = scene ? s.sceneCache : s.cache;
    if (auto it = cache.find(fullName); it != cache.end()) return it->second.get();

    auto& reg = scene ? s.registeredScenes : s.registered;
    auto& files = scene ? s.sceneFiles : s.files;
    auto t = std::make_unique<Template>();
    t->_name = fullName;
    t->_scene = scene;
    std::optional<TemplateFile> source;
    if (auto r = reg.find(fullName); r != reg.end()) {
        t->_file = r->second.file;
        source = ParseTemplateText(r->second.text);
    } else if (auto f = files.find(fullName); f != files.end()) {
        t->_file = Label(f->second);
        // An empty result means the worker has nothing to give for this key, and the next line
        // reads the file on this thread.
        if (s.prefetch) source = s.prefetch->Take(PrefetchKey(fullName, scene));  // waits if in hand
        if (!source) source = ReadTemplateFile(f->second.string());
    } else {
        return nullptr;
    }

    if (!source->readable)
        t->_faults.push_back({t->_file, "", "", "", "malformed JSON: the file cannot be read"});
    else if (!source->parsed)
        t->_faults.push_back({t->_file, "", "", "", source->error});
    // Has to precede the trial build, because the builder is handed only the Template. When
    // parsing failed, the build is skipped and the single fault stands.
    t->_json = std::move(source->root);
    if (t->_faults.empty()) {
        // The prefix lets the scene "Game" contain the template "Game" without being taken for a
        // cycle.
        std::string key = (scene ? "scene:" : "") + fullName;
        s.loading.insert(key);
        data_detail::Builder b(true);
        if (scene) {
            // The trial tree is thrown away at the end of this block; what stays of the check is
            // the fault list.
            Scene trial(fullName);
            b.BuildScene(*t, trial);
            b.Finish();
            b.CheckWiring(*t, trial.Root());
            // Copied after Finish and CheckWiring so that faults they add are included. The
            // whole-tree checks run only on a tree the builder completed without failing.
            t->_faults = b.Faults();
            if (!b.Failed()) AppendFaults(t->_faults, BuiltTreeFaultsOf(trial.Root(), t->_file));
        } else {
            std::unique_ptr<Node> root = b.BuildTemplate(*t);
            b.Finish();
            if (root) b.CheckWiring(*t, *root);
            t->_faults = b.Faults();
            if (root && !b.Failed()) AppendFaults(t->_faults, BuiltTreeFaultsOf(*root, t->_file));
        }
        s.loading.erase(key);
    }
    LogFaults(*t);
    Template* raw = t.get();
    cache[fullName] = std::move(t);
    return raw;
}

namespace {
// Logs even while fault logging is switched off, since it does not consult that switch.
void RefuseFaulty(const Template& tpl, const char* what) {
    for (const DataFault& f : tpl.Faults()) Log::Error(f.ToString());
    Log::Errorf("{} '{}' skipped: {} fault(s) in {}", what, tpl.Name(), tpl.Faults().size(), tpl.File());
}
}  // namespace

// A faulty template or a scene gives null without a log line; a failure during the build itself is
// logged. The caller owns the tree.
std::unique_ptr<Node> Templates::BuildDetached(const Template& tpl) {
    if (!tpl.Ok() || tpl.IsScene()) return nullptr;
    data_detail::Builder b(false);
    std::unique_ptr<Node> root = b.BuildTemplate(tpl);
    b.Finish();
    if (b.Failed()) {
        for (const DataFault& f : b.Faults()) Log::Error(f.ToString());
        Log::Errorf("Template '{}' could not be built", tpl.Name());
        return nullptr;
    }
    return root;
}

Node* Templates::Instantiate(const std::string& name, Node* parent) {
    std::string error;
    // Resolves here instead of through Find so that the log can tell an ambiguous name from a
    // missing one.
    std::string full = ResolveName(name, &error);
    if (full.empty()) {
        Log::Errorf("Instantiate: unknown template {}", error);
        return nullptr;
    }
    const Template* t = Load(full, false);
    if (!t) {
        Log::Errorf("Instantiate: unknown template '{}'", name);
        return nullptr;
    }
    return Instantiate(*t, parent);
}

Node* Templates::Instantiate(const Template& tpl, Node* parent) {
    if (!tpl.Ok()) {
        RefuseFaulty(tpl, "Template");
        return nullptr;
    }
    Node* target = parent;
    if (!target) {
        Scene* scene = World::Get().ActiveScene();
        if (!scene) {
            Log::Errorf("Instantiate '{}': no parent and no scene is loaded", tpl.Name());
            return nullptr;
        }
        target = &scene->Root();
    }
    // Tested before building, so a refused request creates no nodes.
    if (target->IsDestroyed()) {
        Log::Errorf("Instantiate '{}': the parent {} is destroyed", tpl.Name(), target->Path());
        return nullptr;
    }
    std::unique_ptr<Node> root = BuildDetached(tpl);
    if (!root) return nullptr;
    // The parent takes ownership; the caller gets a borrowed pointer.
    return target->AddChild(std::move(root));
}

std::unique_ptr<Scene> Templates::BuildScene(const std::string& name) {
    const Template* t = FindScene(name);
    if (!t) {
        // Only a missing scene is logged at debug level; faults and failed builds are errors.
        Log::Debugf("Scene '{}' not found (no scenes/{}.json)", name, name);
        return nullptr;
    }
    if (!t->Ok()) {
        RefuseFaulty(*t, "Scene");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    data_detail::Builder b(false);
    b.BuildScene(*t, *scene);
    b.Finish();
    if (b.Failed()) {
        for (const DataFault& f : b.Faults()) Log::Error(f.ToString());
        Log::Errorf("Scene '{}' could not be built", name);
        return nullptr;
    }
    return scene;
}

void Templates::Register(const std::string& name, const std::string& jsonText, const std::string& file) {
    Sync();
    State& s = S();
    s.registered[name] = Source{jsonText, file.empty() ? "<" + name + ">" : file, {}, true};
    // Template pointers obtained earlier end here, so callers must look them up again.
    s.cache.clear();  // other templates may include this one
    s.indexed = false;
}

void Templates::RegisterScene(const std::string& name, const std::string& jsonText, const std::string& file) {
    Sync();
    State& s = S();
    s.registeredScenes[name] = Source{jsonText, file.empty() ? "<scene " + name + ">" : file, {}, true};
    // The template cache can stay, because NestedTemplate looks up templates only and so no
    // template includes a scene.
    s.sceneCache.clear();
    s.indexed = false;
}

// Names that hid a file of the same name go back to that file on the next lookup.
void Templates::ClearRegistered() {
    State& s = S();
    s.registered.clear();
    s.registeredScenes.clear();
    s.cache.clear();
    s.sceneCache.clear();
    s.indexed = false;
}

// Registered text is kept. The generation does not change here, so if the folder stays the same,
// Load reads each file itself when it is next asked for.
void Templates::ClearCache() {
    State& s = S();
    StopPrefetch(s);  // the files are read again, as they are now
    s.cache.clear();
    s.sceneCache.clear();
    s.indexed = false;
}

// Every program that links the engine builds scenes from assets/scenes.
namespace {
struct SceneBuilderInstaller {
    SceneBuilderInstaller() {
        // Runs while static objects are initialised. The lambda only stores the call, so no index
        // is built until the world asks for a scene.
        World::Get().SetSceneBuilder([](const std::string& name) { return Templates::BuildScene(name); });
    }
};
SceneBuilderInstaller gSceneBuilderInstaller;
}  // namespace

}  // namespace engine
