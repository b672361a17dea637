// One clear message per fault: file, node path, component, field and what is wrong.

#include <unistd.h>
#include <fstream>
#include <sstream>

#include "engine/data/Validator.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

// One faulty (or, in the required-field table, possibly faultless) template and what the loader
// should say about it.
struct FaultCase {
    const char* what;
    std::string json;
    // Null means the text is not compared. The first table then still demands one fault; the
    // second demands none, unless the case's name starts with "absurd".
    const char* expected;  // the whole message as ToString() gives it
};

// A probe on the root, and Targets/T (Target) and Targets/Two (Target + SpecialTarget) to point at.
std::string Probe(const std::string& fields, const std::string& extraChildren = "") {
    // The fields are spliced in right after the type and get their comma here, so they are passed
    // without one: "count": 1 gives { "type": "Test.Data.KindsProbe", "count": 1 }. The extra
    // children follow the Targets node in the same array and must bring their own leading comma.
    return R"({ "name": "Root", "components": [ { "type": "Test.Data.KindsProbe")" +
           (fields.empty() ? "" : ", " + fields) + R"( } ],
      "children": [ { "name": "Targets", "children": [
         { "name": "T", "components": [ { "type": "Test.Data.Target" } ] },
         { "name": "Two", "components": [ { "type": "Test.Data.Target" }, { "type": "Test.Data.SpecialTarget" } ] } ] })" +
           extraChildren + " ] }";
}

class FaultTest : public DataTest {};

// Each case holds a single mistake and must give exactly one fault, so a first error may not set
// off others that merely follow from it.
TEST_F(FaultTest, EachFaultClassHasOneClearMessage) {
    // The animation cases fix the order in which a skeleton is looked for: the field's own record,
    // then the component, then another component on the node. In the first of them the component's
    // "hero" has "eat", yet the name is refused because the record's "tool" is nearer and has only
    // "use". With no skeleton in reach, the name is refused when no known skeleton has it.
    const FaultCase cases[] = {
        {"unknown type",
         R"({ "name": "Root", "children": [ { "name": "Thing", "components": [ { "type": "Test.Data.Nope" } ] } ] })",
         "case.json: /Thing: unknown type 'Test.Data.Nope'"},
        {"unknown type with a suggestion",
         R"({ "name": "Root", "components": [ { "type": "Other.Target" } ] })",
         "case.json: /: unknown type 'Other.Target' (did you mean Test.Data.Target?)"},
        {"explicit transform", R"({ "name": "Root", "components": [ { "type": "RectTransform" } ] })",
         "case.json: /: unknown type: RectTransform is implicit; configure it with \"rect\""},
        {"unknown field", Probe(R"("speeed": 1)"), nullptr},
        {"wrong kind", Probe(R"("count": "three")"),
         "case.json: /: Test.Data.KindsProbe.count: wrong kind: expected an int, not the string \"three\""},
        {"wrong kind in a record", Probe(R"("tool": { "offset": [1] })"),
         "case.json: /: Test.Data.KindsProbe.tool.offset: wrong kind: expected a Vector2 [x, y], not an "
         "array of 1"},
        {"wrong kind for a reference", Probe(R"("target": "Targets/T")"),
         "case.json: /: Test.Data.KindsProbe.target: wrong kind: expected a reference path to a "
         "Test.Data.Target "
         "(\"@/Path\"), not the string \"Targets/T\""},
        {"unresolved path", Probe(R"("targets": ["@/Targets/T", "@/Targets/X"])"),
         "case.json: /: Test.Data.KindsProbe.targets[1]: unresolved path '@/Targets/X': no child 'X' under "
         "'/Targets'"},
        {"ambiguous component", Probe(R"("target": "@/Targets/Two")"),
         "case.json: /: Test.Data.KindsProbe.target: ambiguous component: '/Targets/Two' has 2 components "
         "that fit "
         "Test.Data.Target (Test.Data.Target, Test.Data.SpecialTarget); pick one with '#Type'"},
        {"duplicate sibling names",
         Probe(R"("nodeRef": "@/Twin")", R"(, { "name": "Twin" }, { "name": "Twin" })"),
         "case.json: /: Test.Data.KindsProbe.nodeRef: ambiguous path '@/Twin': 2 children named 'Twin' under "
         "'/'"},
        {"unknown sprite", Probe(R"("tool": { "sprite": "ui/nope" })"),
         "case.json: /: Test.Data.KindsProbe.tool.sprite: unknown sprite 'ui/nope' (not in sprites.json)"},
        {"unknown sound", Probe(R"("sound": "ui/nope")"),
         "case.json: /: Test.Data.KindsProbe.sound: unknown sound 'ui/nope' (not in sounds.json)"},
        {"unknown skeleton", Probe(R"("skeleton": "villain")"),
         "case.json: /: Test.Data.KindsProbe.skeleton: unknown skeleton 'villain' (no "
         "skeletons/villain.json)"},
        {"unknown template", Probe(R"("tpl": "parts/Nope")"),
         "case.json: /: Test.Data.KindsProbe.tpl: unknown template: 'parts/Nope' (no "
         "templates/parts/Nope.json)"},
        {"animation of the same record's skeleton",
         Probe(R"("skeleton": "hero", "tool": { "skeleton": "tool", "anim": "eat" })"),
         "case.json: /: Test.Data.KindsProbe.tool.anim: unknown animation 'eat' in skeleton 'tool' "
         "(animations: use)"},
        {"animation of the component's skeleton", Probe(R"("skeleton": "hero", "anim": "use")"),
         "case.json: /: Test.Data.KindsProbe.anim: unknown animation 'use' in skeleton 'hero' (animations: "
         "idle, eat, wave)"},
        {"animation of a skeleton on the same node",
         R"({ "name": "Root", "components": [ { "type": "Test.Data.AnimationUser", "anim": "use" },
                                              { "type": "Test.Data.SkeletonHolder", "skeletonData": "hero" } ] })",
         "case.json: /: Test.Data.AnimationUser.anim: unknown animation 'use' in skeleton 'hero' "
         "(animations: idle, eat, wave)"},
        {"animation with no skeleton in sight",
         R"({ "name": "Root", "components": [ { "type": "Test.Data.AnimationUser", "anim": "dance" } ] })",
         "case.json: /: Test.Data.AnimationUser.anim: unknown animation 'dance': no skeleton has it"},
        {"unknown skin", Probe(R"("skeleton": "tool", "skin": "ad")"),
         "case.json: /: Test.Data.KindsProbe.skin: unknown skin 'ad' in skeleton 'tool' (skins: default)"},
        {"bad enum name", Probe(R"("mood": "Sad")"),
         "case.json: /: Test.Data.KindsProbe.mood: bad enum value 'Sad' for datatest::Mood (values: Calm=0, "
         "Happy=1, Angry=5)"},
        {"bad enum number", Probe(R"("moods": [2])"),
         "case.json: /: Test.Data.KindsProbe.moods[0]: bad enum value 2 for datatest::Mood (values: Calm=0, "
         "Happy=1, Angry=5)"},
        {"bad method name", Probe(R"("Completed": [ { "target": "@/Targets/T", "method": "Hitt" } ])"),
         "case.json: /: Test.Data.KindsProbe.Completed[0]: bad method name 'Hitt': no component on "
         "'/Targets/T' declares "
         "it (methods: Test.Data.Target.Hit, Test.Data.Target.HitInt, Test.Data.Target.HitFloat, "
         "Test.Data.Target.HitString, Test.Data.Target.HitBool)"},
        {"method on two components",
         Probe(R"("Completed": [ { "target": "@/Targets/Two", "method": "Hit" } ])"),
         "case.json: /: Test.Data.KindsProbe.Completed[0]: ambiguous component: 2 components on "
         "'/Targets/Two' declare "
         "'Hit' (Test.Data.Target, Test.Data.SpecialTarget); pick one with '#Type'"},
        {"bad argument",
         Probe(R"("Completed": [ { "target": "@/Targets/T", "method": "HitInt", "arg": "3" } ])"),
         "case.json: /: Test.Data.KindsProbe.Completed[0]: bad argument: Test.Data.Target.HitInt takes an "
         "int, not the string \"3\""},
        {"call target missing", Probe(R"("Completed": [ { "target": "@/Targets/Q", "method": "Hit" } ])"),
         "case.json: /: Test.Data.KindsProbe.Completed[0]: unresolved path '@/Targets/Q': no child 'Q' under "
         "'/Targets'"},
        {"unknown rect field", R"({ "name": "Root", "rect": { "position": [1, 2] } })",
         "case.json: /: RectTransform: unknown field 'position' in rect (fields: anchorMin, anchorMax, "
         "pivot, pos, size, scale, rot)"},
        {"unknown node member", R"({ "name": "Root", "children": [ { "name": "A", "visible": false } ] })",
         "case.json: /A: bad node: unknown member 'visible' (members: name, active, layer, rect, components, "
         "children, template)"},
        {"nameless child", R"({ "name": "Root", "children": [ { "active": true } ] })",
         "case.json: /Node: bad node: a child node needs a name"},
        {"class that throws", R"({ "name": "Root", "components": [ { "type": "Test.Data.Thrower" } ] })",
         "case.json: /: Test.Data.Thrower: bad component: creating it threw: boom"},
        {"malformed JSON", R"({ "name": "Root", )", nullptr},
        {"number no double holds", R"({ "name": "Root", "rect": { "pos": [0, 1e999] } })", nullptr},
        {"nesting past the readers' limit", R"({ "name": "Root", "x": )" + std::string(5000, '[') + "}",
         nullptr},
    };
    for (const FaultCase& c : cases) {
        // Adds the case's name to a failure, as the checks below look alike for each case.
        SCOPED_TRACE(c.what);
        std::vector<engine::DataFault> faults = FaultsOf(c.json);
        // Stops the test when the count is wrong, since faults[0] is read next. The lambda that
        // joins the messages runs only on failure, because the streamed part of the macro is not
        // evaluated otherwise.
        ASSERT_EQ(faults.size(), 1u) << [&] {
            std::string all;
            for (auto& f : faults) all += f.ToString() + "\n";
            return all;
        }();
        if (c.expected) {
            EXPECT_EQ(faults[0].ToString(), c.expected);
        }
    }
}

// Data that loads but would break play: a reference the component cannot work without left out,
// a table entry without its key, rect numbers no layout can mean.
TEST_F(FaultTest, MissingRequiredFieldsAndAbsurdRectNumbers) {
    // Puts the fields into the component as Probe() does. The child T is there in each case, so
    // "@/T" resolves and the only fault left is the one under test.
    auto needy = [](const std::string& fields) {
        return R"({ "name": "Root", "components": [ { "type": "Test.Data.Needy")" +
               (fields.empty() ? "" : ", " + fields) + R"( } ],
          "children": [ { "name": "T", "components": [ { "type": "Test.Data.Target" } ] } ] })";
    };
    // The root has no components, so whatever is reported comes from the rect.
    auto rect = [](const std::string& members) {
        return R"({ "name": "Root", "rect": { )" + members + " } }";
    };
    // The limits are wide on purpose of the "plausible" case: a pivot outside 0..1, a mirrored
    // scale of -1 and two full turns all load. The pivot must stay within -1000..1000, so 1e12 is
    // refused. In "entry without its key" the empty clip gives no fault of its own; only the key
    // does.
    const FaultCase cases[] = {
        {"required reference set", needy(R"("target": "@/T", "entries": [ { "key": "a" } ])"), nullptr},
        {"required reference left out", needy(""),
         "case.json: /: Test.Data.Needy.target: missing required reference 'target': the component cannot "
         "work "
         "without it"},
        {"required reference emptied", needy(R"("target": "")"),
         "case.json: /: Test.Data.Needy.target: missing required reference 'target': the component cannot "
         "work "
         "without it"},
        {"entry without its key", needy(R"("target": "@/T", "entries": [ { "key": "a" }, { "clip": "" } ])"),
         "case.json: /: Test.Data.Needy.entries[1].key: missing required field 'key': the component cannot "
         "work "
         "without it"},
        {"entry with an empty key", needy(R"("target": "@/T", "entries": [ { "key": "" } ])"),
         "case.json: /: Test.Data.Needy.entries[0].key: missing required field 'key': the component cannot "
         "work "
         "without it"},
        {"plausible rect",
         rect(R"("pivot": [2, -1], "pos": [0, 50000], "size": [1080, 30000], "scale": [-1, 3], "rot": 720)"),
         nullptr},
        {"absurd pivot", rect(R"("pivot": [0.5, 1e12])"),
         "case.json: /: RectTransform.pivot: bad number: [0.5,1000000000000.0] is outside -1000..1000"},
        {"absurd anchor", rect(R"("anchorMin": [-5000, 0])"), nullptr},
        {"absurd position", rect(R"("pos": [3e7, 0])"), nullptr},
        {"absurd size", rect(R"("size": [0, -2e6])"), nullptr},
        {"absurd scale", rect(R"("scale": [1e5, 1, 1])"), nullptr},
        {"absurd angle", rect(R"("rot": 1e9)"), nullptr},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::DataFault> faults = FaultsOf(c.json);
        std::string all;
        for (auto& f : faults) all += f.ToString() + "\n";
        // Cases named "absurd ..." and those with a message are faults; the rest load cleanly.
        const bool faulty = c.expected || std::string(c.what).rfind("absurd", 0) == 0;
        // A clean case must give an empty list. Its expected text is null, so faults[0] is not
        // touched below.
        ASSERT_EQ(faults.size(), faulty ? 1u : 0u) << all;
        if (c.expected) {
            EXPECT_EQ(faults[0].ToString(), c.expected);
        }
    }
}

TEST_F(FaultTest, UnknownFieldNamesTheDeclaredOnes) {
    // The misspelt field is reported once, and the value given to it, "@/", adds no second fault.
    auto faults =
        FaultsOf(R"({ "name": "R", "components": [ { "type": "Test.Data.Pointer", "targt": "@/" } ] })");
    ASSERT_EQ(faults.size(), 1u);
    // The fields are listed in the order Pointer declares them.
    EXPECT_EQ(faults[0].ToString(),
              "case.json: /: Test.Data.Pointer.targt: unknown field 'targt' (fields: target, node)");
    // The parts of the message are also kept separately, for callers that sort or filter faults;
    // the root node is written as "/".
    EXPECT_EQ(faults[0].node, "/");
    EXPECT_EQ(faults[0].component, "Test.Data.Pointer");
    EXPECT_EQ(faults[0].field, "targt");
}

TEST_F(FaultTest, MalformedJsonSaysWhere) {
    // The text ends in the middle of an object. Only the start of the message is compared, as what
    // follows is the JSON reader's own wording.
    auto faults = FaultsOf(R"({ "name": "Root", )");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "case.json");
    EXPECT_EQ(faults[0].message.rfind("malformed JSON: ", 0), 0u) << faults[0].message;

    // 1e999 is well-formed JSON, but it exceeds the largest double, about 1.8e308. It is therefore
    // reported as out of range and not as malformed, with the place given as a path of keys and
    // array indexes from the top of the document.
    faults = FaultsOf(R"({ "name": "Root", "components": [ { "type": "Step", "StepIndex": 1e999 } ] })");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "case.json");
    EXPECT_EQ(faults[0].message.rfind("value out of range at /components/0/StepIndex: ", 0), 0u)
        << faults[0].message;
}

TEST_F(FaultTest, EveryFaultOfATemplateIsReported) {
    auto faults = FaultsOf(Probe(
        R"("count": 1.5, "sound": "x", "target": "@/Targets/Nope", "Completed": [ { "target": "@.", "method": "Go" } ])"));
    // One fault for each of the four fields: 1.5 is no int, the sound is unknown, Targets has no
    // child Nope, and no component declares Go. Checking goes on after a bad field instead of
    // stopping at the first.
    EXPECT_EQ(faults.size(), 4u);
}

TEST_F(FaultTest, NestedTemplateFaultsStayWithTheirFile) {
    // The capture lives until the end of the test, so it spans the errors that all three templates
    // log.
    engine::LogCapture quiet;
    engine::Templates::Register(
        "parts/Broken", R"({ "name": "B", "components": [ { "type": "Test.Data.Nope" } ] })", "broken.json");
    // Includes the broken template as a child, so the fault has to cross from one file into
    // another.
    engine::Templates::Register(
        "parts/User", R"({ "name": "U", "children": [ { "template": "parts/Broken", "name": "X" } ] })",
        "user.json");
    // Names itself as a child. Loading must end in a fault here, where following the include would
    // never finish.
    engine::Templates::Register(
        "parts/Loop", R"({ "name": "L", "children": [ { "template": "parts/Loop" } ] })", "loop.json");
    const engine::Template* user = engine::Templates::Find("parts/User");
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->Faults().size(), 1u);
    // The including file gets one fault of its own, placed at "/", which gives the number of
    // faults in the nested template and quotes the first. That quotation keeps the nested file's
    // name, so the reader is led to the place to edit.
    EXPECT_EQ(
        user->Faults()[0].ToString(),
        "user.json: /: bad node: template 'parts/Broken' has 1 fault(s) (first: broken.json: /: unknown type "
        "'Test.Data.Nope')");
    // Found by the last part of its name alone, which works as long as a single template ends in
    // it.
    const engine::Template* loop = engine::Templates::Find("Loop");
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->Faults().size(), 1u);
    // Only a part of the message is compared; the count above already shows that the loop is
    // reported once and not at each level.
    EXPECT_NE(loop->Faults()[0].message.find("includes itself"), std::string::npos)
        << loop->Faults()[0].ToString();
}

TEST_F(FaultTest, AmbiguousTemplateStem) {
    // Declared before the lookups, so that it holds the error Instantiate logs and the last check
    // can search for it.
    engine::LogCapture quiet;
    engine::Templates::Register("a/Same", R"({ "name": "S" })");
    engine::Templates::Register("b/Same", R"({ "name": "S" })");
    std::string error;
    // Two templates share the stem, so none is chosen: the result is empty and the error lists
    // both full names.
    EXPECT_EQ(engine::Templates::ResolveName("Same", &error), "");
    EXPECT_EQ(error, "ambiguous template name 'Same' (a/Same, b/Same)");
    // A full name is matched as it stands, so the shared stem does not matter, and the error
    // argument may be left out.
    EXPECT_EQ(engine::Templates::ResolveName("a/Same"), "a/Same");
    // Takes the same path by stem: it returns null and reports the reason in the log, since it has
    // no error argument to fill.
    EXPECT_EQ(engine::Templates::Instantiate("Same", nullptr), nullptr);
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "ambiguous template name 'Same'"));
}

TEST_F(FaultTest, ValidatorPrintsEveryFaultOfAFolder) {
    // A copy of the fixture folder with one broken template and one broken catalogue entry.
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder. The remove below
    // clears what a former run with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("data-validator-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(FixtureAssets(), dir, fs::copy_options::recursive);
    {
        // Each unnamed stream closes at the end of its statement, so both files are fully written
        // before the validator reads them. This template holds two faults, the sprite and the
        // count.
        std::ofstream(dir / "templates" / "Bad.json") << Probe(R"("sprite": "ui/gone", "count": true)");
        // Replaces the copied catalogue but keeps a valid "ui/click", so the negative length of
        // "x" is the only fault from this file.
        std::ofstream(dir / "sounds.json")
            << R"({ "ui/click": { "length": 0.2, "tone": 880 }, "x": { "length": -1 } })";
    }
    std::ostringstream out;
    int faults = engine::RunValidator(dir.string(), out);
    // One sound, one sprite and one count. The checks after this are EXPECTs too, so a failure
    // does not skip the removal of the folder at the end.
    EXPECT_EQ(faults, 3) << out.str();
    std::string text = out.str();
    // Faults found in a folder are headed by the full path of the file, where templates registered
    // in memory give the name passed with them.
    EXPECT_NE(text.find((dir / "sounds.json").string() +
                        ": sound 'x': length must be a number above 0 and at most 600, not the number -1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find((dir / "templates" / "Bad.json").string() +
                        ": /: Test.Data.KindsProbe.sprite: unknown sprite 'ui/gone'"),
              std::string::npos)
        << text;
    // A bool is not taken as 1 or 0 for an int field.
    EXPECT_NE(text.find("Test.Data.KindsProbe.count: wrong kind: expected an int, not the bool true"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("3 templates, 1 scenes: 3 fault(s)"), std::string::npos) << text;
    fs::remove_all(dir);
}

TEST_F(FaultTest, ValidatorReportsBrokenSkeletonRigsAndPictures) {
    // A missing bone, an attachment no skin has, a sprite not in the catalogue and a picture file
    // that does not exist: each is one line of the report.
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("data-validator-rig-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(FixtureAssets(), dir, fs::copy_options::recursive);
    // Does nothing if the copy already brought the folder along.
    fs::create_directories(dir / "skeletons");
    {
        // The copied catalogue is read, extended and written back, so the sprites that the other
        // fixture files use stay known and add no faults.
        nlohmann::json sprites = nlohmann::json::parse(std::ifstream(dir / "sprites.json"));
        // The sprite itself is in the catalogue, so the "head" attachment passes; only the picture
        // file it names is absent from the folder.
        sprites["t/head"] = {{"size", {10, 10}}, {"file", "pictures/head.svg"}};
        std::ofstream(dir / "sprites.json") << sprites.dump();
        // Three of the faults sit in this rig: "arm" hangs on a bone that is not listed, "hat"
        // starts with "cap" though the skin offers it only "top", and "top" uses a sprite outside
        // the catalogue.
        std::ofstream(dir / "skeletons" / "rig.json") << R"({
          "bones": [ { "name": "root" } ],
          "slots": [ { "name": "head", "bone": "root", "attachment": "head" },
                     { "name": "hat", "bone": "root", "attachment": "cap" },
                     { "name": "arm", "bone": "shoulder" } ],
          "skins": { "default": { "head": { "head": { "sprite": "t/head" } },
                                  "hat":  { "top": { "sprite": "t/hat" } } } },
          "animations": { "idle": { "duration": 1 } } })";
    }
    std::ostringstream out;
    int faults = engine::RunValidator(dir.string(), out);
    std::string text = out.str();
    // Each message is looked for on its own, so the order of the report is left open.
    for (const char* expect :
         {"slot 'arm': bone 'shoulder' is not a bone", "setup attachment 'cap' is in no skin",
          "sprite 't/hat' is not in the sprite catalogue", "file 'pictures/head.svg' does not exist"})
        EXPECT_NE(text.find(expect), std::string::npos) << expect << "\n" << text;
    // Together with the four texts above, the count shows that there is one report for each
    // mistake and nothing further from the copied files.
    EXPECT_EQ(faults, 4) << text;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace datatest
