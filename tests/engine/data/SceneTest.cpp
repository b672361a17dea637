// Scenes from assets/scenes through World::LoadSceneAsync (the builder is installed by engine/data).

#include <sstream>

#include "engine/data/Validator.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

using Calls = std::vector<std::string>;

class SceneTest : public DataTest {};

TEST_F(SceneTest, BuiltInactiveWhileHeldThenSwappedInWhenAllowed) {
    auto& world = engine::World::Get();
    engine::Scene* boot = world.CreateScene("Boot");
    boot->CreateRoot("Old")->AddComponent<Recorder>()->label = "old";
    world.Frame(1.0 / 60);
    // Boot's own recorder has already logged calls by now; clearing them makes the later checks
    // speak of the loaded scene alone.
    Recorder::Calls().clear();

    // The flag must be cleared before the next Frame: a load left allowed is swapped in by that
    // frame, as the next test shows.
    auto op = world.LoadSceneAsync("Fixture");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Recorder::Calls().empty());  // parsed and built, nothing woke

    // Two frames, so a swap that is merely a frame late fails as well.
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Recorder::Calls().empty());
    EXPECT_EQ(world.ActiveScene(), boot);

    op->allowSceneActivation = true;
    world.Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    engine::Scene* fixture = world.ActiveScene();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->Name(), "Fixture");
    EXPECT_EQ(world.FindNode("Boot:/Old"), nullptr);
    // Each component gets OnEnable straight after its own Awake, before the next component wakes;
    // the Start calls follow once all three are enabled, still within the frame of the swap.
    EXPECT_EQ(Recorder::Calls(),
              (Calls{"Awake canvas", "OnEnable canvas", "Awake widget", "OnEnable widget", "Awake overlay",
                     "OnEnable overlay", "Start canvas", "Start widget", "Start overlay"}));

    // references across the scene, into a template instance and to an inactive node
    engine::Node* canvas = fixture->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* ptr = canvas->GetComponent<Pointer>();
    EXPECT_EQ(ptr->target.Get(), fixture->Find("Canvas/Panel/Knob")->GetComponent<Target>());
    EXPECT_EQ(ptr->node.Get(), fixture->Find("Canvas/Hidden"));
    auto* inner = fixture->Find("Canvas/Panel")->GetComponent<Pointer>();
    EXPECT_EQ(inner->node.Get(), fixture->Find("Canvas/Panel"));
}

TEST_F(SceneTest, AllowedAtTheCallSwapsAtTheNextFrame) {
    auto& world = engine::World::Get();
    auto op = world.LoadSceneAsync("Fixture");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(Recorder::Calls().empty());
    world.Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    // Three recorders with Awake, OnEnable and Start each make nine calls, so a single frame does
    // both the swap and the first Start.
    EXPECT_EQ(Recorder::Calls().size(), 9u);
}

TEST_F(SceneTest, DumpPrintsTheSceneTree) {
    std::ostringstream out;
    EXPECT_EQ(engine::DumpTemplate("Fixture", out), 0);
    std::string s = out.str();
    EXPECT_NE(s.find("scene Fixture"), std::string::npos) << s;
    // The four leading spaces are part of the match: Knob has to be indented at least that far,
    // below Canvas and Panel.
    EXPECT_NE(s.find("    Knob  /Canvas/Panel/Knob"), std::string::npos) << s;
    EXPECT_NE(s.find("target = \"@/Canvas/Panel/Knob\""), std::string::npos) << s;
    EXPECT_NE(s.find("Hidden (inactive)  /Canvas/Hidden"), std::string::npos) << s;
}

TEST_F(SceneTest, UnknownOrFaultySceneGivesNoOperation) {
    engine::LogCapture log;
    auto& world = engine::World::Get();
    EXPECT_EQ(world.LoadSceneAsync("NoSuchScene"), nullptr);
    // The JSON is well formed and only the type is unknown. The last argument is the file name
    // that the fault is reported under, and the node path /X leaves out the scene's own name.
    engine::Templates::RegisterScene(
        "Bad", R"({ "name": "Bad", "children": [ { "name": "X", "components": [ { "type": "Nope" } ] } ] })",
        "bad-scene.json");
    EXPECT_EQ(world.LoadSceneAsync("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad-scene.json: /X: unknown type 'Nope'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Bad' skipped"));

    engine::Templates::RegisterScene("Misnamed", R"({ "name": "Other", "children": [] })", "misnamed.json");
    // FindScene hands out a faulty scene along with its faults, where LoadSceneAsync gives null.
    const engine::Template* t = engine::Templates::FindScene("Misnamed");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Faults().size(), 1u);
    EXPECT_EQ(
        t->Faults()[0].ToString(),
        "misnamed.json: bad node: scene name the string \"Other\" differs from the file name 'Misnamed'");
}

}  // namespace
}  // namespace datatest
