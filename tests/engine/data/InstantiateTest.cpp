// Instantiate: detached build, then attach as the last child so the lifecycle runs.

#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

using engine::Node;
using engine::Templates;
using Calls = std::vector<std::string>;

// SetUp registers a small tree whose Recorder components append "<call> <label>" to one shared
// list, Recorder::Calls(). The lifecycle tests compare that list after each phase and clear it in
// between, so every comparison depends on the clear before it. The other tests use the same scene
// to check parenting, independence of instances, refusal of faulty templates and what happens to
// references after Destroy.
class InstantiateTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        scene = engine::World::Get().CreateScene("T");
        // The tree holds two kinds of silent recorder. "off" is a disabled component on an active
        // node and still gets Awake; "hidden" is an enabled component on an inactive node and gets
        // nothing until that node is activated.
        Templates::Register("life/Tree", R"({ "name": "Tree",
            "components": [ { "type": "Test.Data.Recorder", "label": "root1" },
                            { "type": "Test.Data.Recorder", "label": "root2" },
                            { "type": "Test.Data.Recorder", "label": "off", "enabled": false } ],
            "children": [
              { "name": "A", "components": [ { "type": "Test.Data.Recorder", "label": "a" } ],
                "children": [ { "name": "A1", "components": [ { "type": "Test.Data.Recorder", "label": "a1" } ] } ] },
              { "name": "Hidden", "active": false, "components": [ { "type": "Test.Data.Recorder", "label": "hidden" } ] },
              { "name": "B", "components": [ { "type": "Test.Data.Recorder", "label": "b" } ] } ] })");
    }
    engine::Scene* scene = nullptr;
};

TEST_F(InstantiateTest, AwakeAndOnEnableRunBeforeItReturnsThenStartNextFrame) {
    Node* parent = scene->CreateRoot("Parent");
    parent->CreateChild("Existing");
    Node* root = Templates::Instantiate("life/Tree", parent);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(parent->Child(1), root);  // last child
    // The walk is depth first, parents before children, and each component gets Awake and OnEnable
    // back to back before the next one wakes. So root1 is already enabled when root2 awakes, and
    // a1 comes before b.
    EXPECT_EQ(Recorder::Calls(),
              (Calls{"Awake root1", "OnEnable root1", "Awake root2", "OnEnable root2", "Awake off", "Awake a",
                     "OnEnable a", "Awake a1", "OnEnable a1", "Awake b", "OnEnable b"}));
    // Emptied so that the next comparison sees only what the frame adds.
    Recorder::Calls().clear();
    engine::World::Get().Frame(1.0 / 60);
    // Five recorders start in the same order as they woke; "off" and "hidden" are missing because
    // neither has been enabled.
    EXPECT_EQ(Recorder::Calls(), (Calls{"Start root1", "Start root2", "Start a", "Start a1", "Start b"}));
    Recorder::Calls().clear();
    root->Find("Hidden")->SetActive(true);
    // No Start is listed for "hidden", since no frame has run after its activation.
    EXPECT_EQ(Recorder::Calls(), (Calls{"Awake hidden", "OnEnable hidden"}));
}

TEST_F(InstantiateTest, UnderAnInactiveParentNothingWakesUntilActivation) {
    Node* parent = scene->CreateRoot("Parent");
    parent->SetActive(false);
    Node* root = Templates::Instantiate("Tree", parent);  // by stem
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Recorder::Calls().empty());
    parent->SetActive(true);
    EXPECT_EQ(Recorder::Calls().front(), "Awake root1");
    // Six Awake calls plus five OnEnable calls make 11: "off" adds only an Awake. "hidden" adds
    // none, because its own node stays inactive even when the parent is switched on.
    EXPECT_EQ(Recorder::Calls().size(), 11u);
}

TEST_F(InstantiateTest, NullParentMeansTheActiveScene) {
    Node* root = Templates::Instantiate("life/Tree", nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), scene);
    EXPECT_EQ(scene->Find("Tree"), root);
}

TEST_F(InstantiateTest, ParsedOnceAndEveryInstanceIsIndependent) {
    const engine::Template* t1 = Templates::Find("kinds/AllKinds");
    const engine::Template* t2 = Templates::Find("AllKinds");
    ASSERT_NE(t1, nullptr);
    // The same pointer for the full name and for the stem shows that both reach one parsed
    // template.
    EXPECT_EQ(t1, t2);
    Node* a = Templates::Instantiate(*t1, &scene->Root());
    Node* b = Templates::Instantiate(*t1, &scene->Root());
    ASSERT_TRUE(a && b);
    auto* pa = a->GetComponent<KindsProbe>();
    auto* pb = b->GetComponent<KindsProbe>();
    EXPECT_EQ(pa->target.Get(), a->Find("Targets/A")->GetComponent<Target>());
    EXPECT_EQ(pb->target.Get(), b->Find("Targets/A")->GetComponent<Target>());
    // References are resolved for each instance, so two builds from one template must not point
    // into each other's tree.
    EXPECT_NE(pa->target.Get(), pb->target.Get());
    pb->Completed.Invoke();
    // Only b's event was invoked. Its four calls land on b's own Targets/A, and the count in a's
    // tree stays at zero.
    EXPECT_EQ(a->Find("Targets/A")->GetComponent<Target>()->hits, 0);
    EXPECT_EQ(b->Find("Targets/A")->GetComponent<Target>()->hits, 4);
}

TEST_F(InstantiateTest, FaultyOrUnknownTemplateLogsAndReturnsNull) {
    // The capture has to exist before the template is registered and looked up, or the message
    // logged at load would be missed and the count of three would be wrong.
    engine::LogCapture log;
    Templates::Register(
        "life/Broken",
        R"({ "name": "X", "components": [ { "type": "Test.Data.Pointer", "target": "@/Gone" } ] })",
        "broken.json");
    EXPECT_EQ(Templates::Instantiate("life/Broken", &scene->Root()), nullptr);
    // The parts are the source label given to Register, the path of the node, the component type
    // with its field, and then the reason.
    const std::string message =
        "broken.json: /: Test.Data.Pointer.target: unresolved path '@/Gone': no child 'Gone' under '/'";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);  // at load, again when refused, and the summary
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message));
    log.Clear();
    // By now the template is loaded, so this shows that a refusal repeats the fault itself and not
    // just the summary.
    EXPECT_EQ(Templates::Instantiate("life/Broken", &scene->Root()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Template 'life/Broken' skipped: 1 fault(s) in broken.json"));
    // Neither refused attempt left a partly built node under the scene root.
    EXPECT_EQ(scene->Root().ChildCount(), 0u);

    log.Clear();
    EXPECT_EQ(Templates::Instantiate("life/Nothing", &scene->Root()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown template 'life/Nothing'"));
    EXPECT_EQ(engine::LiveObjectCount() > 0, true);
}

TEST_F(InstantiateTest, DestroyingAnInstanceNullsReferencesIntoIt) {
    Node* root = Templates::Instantiate("kinds/AllKinds", &scene->Root());
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<KindsProbe>();
    engine::Destroy(root->Find("Targets"));
    // Both references read as null straight after Destroy, with no frame in between. The probe
    // itself sits on the root, outside the destroyed branch, so p stays usable.
    EXPECT_TRUE(p->target.IsNull());
    EXPECT_TRUE(p->nodeRef.IsNull());
    p->Completed.Invoke();  // calls on destroyed targets are skipped
    // Nothing is checked after this frame; it only has to run through with the branch gone.
    engine::World::Get().Frame(1.0 / 60);
}

}  // namespace
}  // namespace datatest
