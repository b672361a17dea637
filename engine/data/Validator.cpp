/*
 * Checks a whole asset folder, or prints one built template or scene, writing to a stream and
 * returning a fault count. RunValidator loads the catalogues, then reports their faults, missing
 * attachment sprites, SVG pictures that are too complex, and the faults found by loading each
 * template and scene. DumpTemplate tries the name as a template and then as a scene, and prints
 * the tree only when there are no faults. Both silence the loader's own logging while they look
 * entries up, because they print the faults themselves.
 */
#include "engine/data/Validator.h"

#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/assets/SvgBounds.h"
#include "engine/data/Builder.h"
#include "engine/data/FieldWriter.h"
#include "engine/data/Templates.h"

namespace engine {

namespace {
// The destructor switches logging on whatever it was before, so an inner guard would end the
// silence of an outer one.
struct QuietLoads {
    QuietLoads() { data_detail::SetFaultLogging(false); }
    ~QuietLoads() { data_detail::SetFaultLogging(true); }
};
}  // namespace

int RunValidator(const std::string& assetsDir, std::ostream& out) {
    QuietLoads quiet;
    Assets::Load(assetsDir, false);
    // Drops entries checked earlier, so that each is read again and checked against the catalogues
    // just loaded.
    Templates::ClearCache();
    int faults = 0;
    for (const AssetFault& f : Assets::Faults()) {
        out << f.ToString() << "\n";
        ++faults;
    }
    // Skeleton pictures: every attachment names a sprite of the catalogue.
    for (const std::string& name : Assets::SkeletonNames()) {
        const SkeletonData* sk = Assets::Skeleton(name);
        if (!sk) continue;
        for (const SkinData& skin : sk->skinData)
            for (const auto& [slot, a] : skin.attachments)
                if (!Assets::Sprite(a.sprite)) {
                    // The attachment map is keyed by slot index, hence the look-up for the slot's
                    // name. A sprite missing from two skins counts as two faults.
                    out << sk->file << ": skin '" << skin.name << "': slot '" << sk->slots[slot].name
                        << "': attachment '" << a.name << "': sprite '" << a.sprite
                        << "' is not in the sprite catalogue\n";
                    ++faults;
                }
    }
    // Pictures the renderer would refuse to rasterise (too large or too complex to draw in time).
    for (const std::string& name : Assets::SpriteNames()) {
        const SpriteInfo* sp = Assets::Sprite(name);
        // Protects the substr below: for a path of 3 characters, 3 - 4 would wrap to a huge offset
        // and throw.
        if (!sp || sp->filePath.size() < 4) continue;
        std::string ext = sp->filePath.substr(sp->filePath.size() - 4);
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        // "UFO.SVG" is thus checked like "ufo.svg".
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".svg") continue;
        if (std::string fault = SvgFileBoundsFault(sp->filePath); !fault.empty()) {
            out << sp->filePath << ": sprite '" << name << "': picture too complex to draw: " << fault
                << "\n";
            ++faults;
        }
    }
    std::vector<std::string> templates = Templates::Names();
    std::vector<std::string> scenes = Templates::SceneNames();
    for (const std::string& name : templates) {
        // Find runs the trial build on first use and returns faulty templates too. A fault in a
        // nested template is printed for that template, and the templates including it add their
        // own line.
        const Template* t = Templates::Find(name);
        if (!t) continue;
        for (const DataFault& f : t->Faults()) {
            out << f.ToString() << "\n";
            ++faults;
        }
    }
    for (const std::string& name : scenes) {
        const Template* t = Templates::FindScene(name);
        if (!t) continue;
        for (const DataFault& f : t->Faults()) {
            out << f.ToString() << "\n";
            ++faults;
        }
    }
    // The totals count every listed name, faulty ones included.
    out << "validated " << assetsDir << ": " << Assets::SpriteNames().size() << " sprites, "
        << Assets::SoundNames().size() << " sounds, " << Assets::SkeletonNames().size() << " skeletons, "
        << templates.size() << " templates, " << scenes.size() << " scenes: " << faults << " fault(s)\n";
    return faults;
}

int DumpTemplate(const std::string& name, std::ostream& out) {
    std::string error;
    std::string full = Templates::ResolveName(name, &error);
    // A template wins over a scene of the same name. An ambiguous stem also lands here, and its
    // message is printed only if no scene matches.
    if (full.empty()) {
        const Template* scene = nullptr;
        {
            // The guard covers just the look-up; errors from BuildScene further down are logged as
            // usual.
            QuietLoads quiet;
            scene = Templates::FindScene(name);
        }
        if (!scene) {
            out << "unknown template " << error << "\n";
            return 1;
        }
        if (!scene->Ok()) {
            for (const DataFault& f : scene->Faults()) out << f.ToString() << "\n";
            out << "scene " << name << ": " << scene->Faults().size() << " fault(s)\n";
            // At least 1, because Ok() is false only when the list has entries.
            return static_cast<int>(scene->Faults().size());
        }
        std::unique_ptr<Scene> built = Templates::BuildScene(name);
        if (!built) {
            out << "scene " << name << ": could not be built\n";
            return 1;
        }
        out << "scene " << name << " (" << scene->File() << ")\n";
        // The scene root itself is not printed; its children each start at depth 0, with the scene
        // root as the base for paths.
        for (auto& root : built->Root().Children()) DumpTree(*root, built->Root(), out, 0);
        return 0;
    }
    const Template* t = nullptr;
    {
        QuietLoads quiet;
        t = Templates::Find(full);
    }
    if (!t) {
        out << "unknown template '" << name << "'\n";
        return 1;
    }
    if (!t->Ok()) {
        for (const DataFault& f : t->Faults()) out << f.ToString() << "\n";
        out << full << ": " << t->Faults().size() << " fault(s)\n";
        return static_cast<int>(t->Faults().size());
    }
    // A detached build needs no parent and no active scene, so a dump works without a running
    // world.
    std::unique_ptr<Node> root = Templates::BuildDetached(*t);
    if (!root) {
        out << full << ": could not be built\n";
        return 1;
    }
    out << "template " << full << " (" << t->File() << ")\n";
    // The root is passed twice, as the node to print and as the base for reference paths.
    DumpTree(*root, *root, out, 0);
    return 0;
}

}  // namespace engine
